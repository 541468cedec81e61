# qdm_embed(<target> <symbol> <file>): compiles <file> into <target> as a byte array
# `<symbol>` with its length `<symbol>_size` (see program/embedded.h).
function(qdm_embed target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND qdm_embed_tool ${symbol} ${file} ${out}
    DEPENDS qdm_embed_tool ${file}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
