# The window's catalogue is in step with its sources and fully translated: lupdate, run on the
# sources with the project's options over a copy of TS_FILE, must give the committed file, and no
# entry may be unfinished or vanished.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES=a;b -DOPTIONS=a;b -DWORK_DIR=... -P this
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${copy}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(fix "Run `cmake --build build --target update_translations`, then translate every entry "
    "marked unfinished in ${TS_FILE} (Qt Linguist or by hand) and drop its type attribute.")
file(READ "${TS_FILE}" committed)
file(READ "${copy}" updated)
if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u "${TS_FILE}" "${copy}" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "The catalogue is not in step with the sources:\n${difference}\n${fix}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\""
    untranslated "${committed}")
if(untranslated)
    string(REPLACE ";" "\n" untranslated "${untranslated}")
    message(FATAL_ERROR "Entries without their English:\n${untranslated}\n${fix}")
endif()
message(STATUS "${name}: every text of the window is translated")
