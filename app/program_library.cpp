// Anchor of the program library, so it links while its folders fill in.
