# Lists every file under ROOT as components of the group ScrivaneFiles for wixl, in folders
# under INSTALLDIR as they are under ROOT; writes them to OUTPUT with wixl-heat.
# Usage: cmake -DROOT=... -DHEAT=wixl-heat -DOUTPUT=files.wxs -P WixlFiles.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false ${ROOT}/*)
list(SORT files)
list(JOIN files "\n" list)
file(WRITE ${OUTPUT}.list "${list}\n")
execute_process(COMMAND ${HEAT} --prefix ${ROOT}/ --component-group ScrivaneFiles
                        --var var.SourceDir --directory-ref INSTALLDIR --win64
    INPUT_FILE ${OUTPUT}.list OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
