# Writes one language's manual, docs/manual.md translated by its .po file, for the build:
#   cmake -DMASTER=docs/manual.md -DPO=docs/po/fr.po -DOUT=manual.fr.md -P translate.cmake
# Only a complete translation is written: a manual with one English paragraph left in it
# stops the build here, rather than coming out half translated.
foreach(v MASTER PO OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "translate.cmake: ${v} is not set")
  endif()
endforeach()
find_program(PO4A_TRANSLATE po4a-translate)
if(NOT PO4A_TRANSLATE)
  message(FATAL_ERROR "po4a-translate is not installed (Debian po4a; run scripts/setup)")
endif()
# An old file must not stand in for a translation that is no longer complete.
file(REMOVE ${OUT})
execute_process(COMMAND ${PO4A_TRANSLATE} -f text -o markdown -M UTF-8 -L UTF-8 -k 100
                        -m ${MASTER} -p ${PO} -l ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT})
  string(REPLACE "po4a-translate is deprecated. The unified po4a(1) program is more convenient and less error prone.\n" "" log "${log}")
  message(FATAL_ERROR "${PO} does not translate the whole manual: ${log}"
                      "Run scripts/update-translations and translate its fuzzy and untranslated entries.")
endif()
