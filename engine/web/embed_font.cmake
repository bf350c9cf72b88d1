# Writes OUTPUT, a C++ source defining embeddedFont() (engine/web/embedded_font.h)
# with the bytes of the TrueType file INPUT. Run as `cmake -DINPUT=... -DOUTPUT=... -P`.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
     "// Made by engine/web/embed_font.cmake from the font subset; not to be edited.\n"
     "#include \"engine/web/embedded_font.h\"\n\n"
     "namespace velquor::web {\n\n"
     "namespace {\nconst unsigned char kFont[] = {\n${bytes}};\n}  // namespace\n\n"
     "std::vector<unsigned char> embeddedFont() { return {kFont, kFont + sizeof kFont}; }\n\n"
     "}  // namespace velquor::web\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
