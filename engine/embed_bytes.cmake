# Writes OUTPUT, a C++ source defining FUNCTION() in NAMESPACE (declared in
# HEADER) that returns the bytes of the file INPUT. Run as
# `cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -DNAMESPACE=... -DHEADER=... -P`.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
     "// Made by engine/embed_bytes.cmake from ${INPUT}; not to be edited.\n"
     "#include \"${HEADER}\"\n\n"
     "namespace ${NAMESPACE} {\n\n"
     "namespace {\nconst unsigned char kBytes[] = {\n${bytes}};\n}  // namespace\n\n"
     "std::vector<unsigned char> ${FUNCTION}() { return {kBytes, kBytes + sizeof kBytes}; }\n\n"
     "}  // namespace ${NAMESPACE}\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
