# Writes the DLL's import library. The linker's own has the plain names of the DLL, but a host's
# compiler asks for stdcall symbols (QvmFunc1@12); this one leads from those to the plain names.
# Usage: cmake -DNM=... -DDLLTOOL=... -DDLL=... -DIMPORT_LIBRARY=... -P MakeImportLibrary.cmake
execute_process(COMMAND ${NM} ${DLL} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "QvmFunc[0-9]+@[0-9]+" names "${symbols}")
list(REMOVE_DUPLICATES names)
list(JOIN names "\n" lines)

get_filename_component(dll_name ${DLL} NAME)
file(WRITE ${IMPORT_LIBRARY}.def "LIBRARY ${dll_name}\nEXPORTS\n${lines}\n")
execute_process(
  COMMAND ${DLLTOOL} --kill-at --input-def ${IMPORT_LIBRARY}.def --output-lib ${IMPORT_LIBRARY}
  COMMAND_ERROR_IS_FATAL ANY)
