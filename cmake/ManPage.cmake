# Writes the manual page of scrivane-cli from the program's own --help texts, so that the page
# cannot say anything the program does not; run at build time after scrivane-cli is linked.
# Usage: cmake -DCLI=path/to/scrivane-cli -DVERSION=x.y -DOUTPUT=scrivane-cli.1 -P ManPage.cmake

# The help text of `scrivane-cli ARGS... --help`, its program path shortened to the name.
function(help_text out)
    execute_process(COMMAND ${CLI} ${ARGN} --help
        OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CLI} ${ARGN} --help failed: ${status}")
    endif()
    string(REPLACE "${CLI}" "scrivane-cli" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Preformatted roff: backslashes escaped, no line taken for a request, minus signs kept.
function(roff_block out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

help_text(overview)
help_text(convert convert)
help_text(tokens tokens)
help_text(threads threads)
help_text(extract extract)
help_text(convert_all convert-all)
roff_block(overview "${overview}")
roff_block(convert "${convert}")
roff_block(tokens "${tokens}")
roff_block(threads "${threads}")
roff_block(extract "${extract}")
roff_block(convert_all "${convert_all}")

file(WRITE ${OUTPUT}
".TH SCRIVANE-CLI 1 \"\" \"scrivane ${VERSION}\" \"User Commands\"
.SH NAME
scrivane-cli \\- convert a script builder's thread or mission to a CLEO script
.SH SYNOPSIS
.B scrivane-cli convert
[\\fIOPTIONS\\fR] \\fISOURCE\\fR
.br
.B scrivane-cli tokens
[\\fIOPTIONS\\fR] \\fISOURCE\\fR
.br
.B scrivane-cli threads
[\\fIOPTIONS\\fR] \\fIFILE\\fR
.br
.B scrivane-cli extract
[\\fIOPTIONS\\fR] \\fIFILE\\fR \\fB--entry\\fR \\fILABEL\\fR
.br
.B scrivane-cli convert-all
[\\fIOPTIONS\\fR] \\fIFILE\\fR \\fB-d\\fR \\fIDIR\\fR
.SH DESCRIPTION
${overview}.SH CONVERT
${convert}.SH TOKENS
${tokens}.SH THREADS
${threads}.SH EXTRACT
${extract}.SH CONVERT-ALL
${convert_all}.SH SEE ALSO
The window
.B scrivane
runs the same conversion; its README is in /usr/share/doc/scrivane.
")
