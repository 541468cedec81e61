# The folder layering, read by the include check (check_layers.cmake) and the link check
# (check_link_layers.cmake). Each folder names the folders it may use besides itself. gui/ and
# program/ are the bottom; data/ holds the build tools that write the built-in data, which use the
# number conventions and the cross-section record format; app/ is the top.
set(allowed_gui "")
set(allowed_program "")
set(allowed_data "program;section")
set(allowed_section "gui;program")
set(allowed_input "gui;program;section")
set(allowed_analysis "gui;program;section;input")
set(allowed_catalogue "gui;program;section;input")
set(allowed_report "gui;program;section;input;analysis;catalogue")
set(allowed_diagrams "gui;program;section;input;analysis;catalogue")
set(allowed_app "gui;program;section;input;analysis;catalogue;report;diagrams")
set(layered_folders gui program data section input analysis catalogue report diagrams app)
# Top-level folders that hold no layered code: the tests (which may include anything), the build
# scripts and tools, and build trees and hidden folders (by name, below).
set(unlayered_folders tests cmake tools)
set(source_pattern "\\.(c|cc|cpp|cxx|h|hh|hpp|hxx|inc|inl|ipp|tpp)$")

