# Writes one language's manual, docs/manual.md translated by its .po file, for the build:
#   cmake -DMASTER=docs/manual.md -DPO=docs/po/fr.po -DOUT=manual.fr.md -P translate.cmake
# A translation that lags the English (a paragraph changed or added since the .po was last
# translated) still gives a manual: the English paragraph stands where its translation is
# missing, and the build names those entries, so a fix to the English text can land before its
# ten translations. The test Translations.EveryPoFileTranslatesEveryEntryOfTheManual holds
# that every shipped .po is complete, so a release still ships whole translations.
foreach(v MASTER PO OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "translate.cmake: ${v} is not set")
  endif()
endforeach()
find_program(PO4A_TRANSLATE po4a-translate)
find_program(PO4A_UPDATEPO po4a-updatepo)
if(NOT PO4A_TRANSLATE OR NOT PO4A_UPDATEPO)
  message(FATAL_ERROR "po4a is not installed (Debian po4a; run scripts/setup)")
endif()
find_program(MSGMERGE msgmerge)
find_program(MSGATTRIB msgattrib)
if(NOT MSGMERGE OR NOT MSGATTRIB)
  message(FATAL_ERROR "gettext is not installed (Debian gettext; run scripts/setup)")
endif()
# po4a's old entry points say they are old at every run; that line is noise in the build.
macro(_without_notice var)
  foreach(_tool po4a-translate po4a-updatepo)
    string(REPLACE "${_tool} is deprecated. The unified po4a(1) program is more convenient and less error prone.\n"
                   "" ${var} "${${var}}")
  endforeach()
endmacro()
# An old file must not stand in for this build's translation.
file(REMOVE ${OUT})
execute_process(COMMAND ${PO4A_TRANSLATE} -f text -o markdown -M UTF-8 -L UTF-8 -k 0
                        -m ${MASTER} -p ${PO} -l ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
_without_notice(log)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT})
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${PO} could not be applied to ${MASTER}: ${log}")
endif()

# Which entries the manual just written shows in English: those of today's English that the
# .po has no translation for, or only a fuzzy one.
get_filename_component(_lang ${PO} NAME_WE)
set(_work ${OUT}.check)
file(MAKE_DIRECTORY ${_work})
execute_process(COMMAND ${PO4A_UPDATEPO} -f text -o markdown -M UTF-8 -m ${MASTER} -p ${_work}/manual.pot
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0)
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap -o ${_work}/merged.po ${PO} ${_work}/manual.pot
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
endif()
set(_lagging "")
if(rc EQUAL 0)
  foreach(_which --untranslated --only-fuzzy)
    execute_process(COMMAND ${MSGATTRIB} ${_which} --no-obsolete --no-wrap ${_work}/merged.po
                    RESULT_VARIABLE rc OUTPUT_VARIABLE _entries ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      break()
    endif()
    # One list item a line: the signs a CMake list reads (";" and square brackets) held apart.
    string(REPLACE ";" "<semicolon>" _entries "${_entries}")
    string(REPLACE "[" "<open>" _entries "${_entries}")
    string(REPLACE "]" "<close>" _entries "${_entries}")
    string(REPLACE "\n" ";" _lines "${_entries}")
    set(_text "")
    set(_continued FALSE)
    foreach(_line IN LISTS _lines)
      # An entry kept as lines (a msgid of "" and its lines after it) is named by its first
      # line; the header's empty msgid, with no lines after it, is no entry of the manual.
      if(_line MATCHES "^msgid \"(.*)\"$")
        set(_text "${CMAKE_MATCH_1}")
        set(_continued FALSE)
        if(_text STREQUAL "")
          set(_continued TRUE)
          continue()
        endif()
      elseif(_continued AND _line MATCHES "^\"(.+)\"$")
        set(_text "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "\\\\n$" "" _text "${_text}")
        set(_continued FALSE)
      else()
        set(_continued FALSE)
        continue()
      endif()
      if(NOT _text STREQUAL "")
        string(REPLACE "<semicolon>" ";" _text "${_text}")
        string(REPLACE "<open>" "[" _text "${_text}")
        string(REPLACE "<close>" "]" _text "${_text}")
        string(LENGTH "${_text}" _length)
        if(_length GREATER 72)
          string(SUBSTRING "${_text}" 0 69 _text)
          string(APPEND _text "...")
        endif()
        if(_which STREQUAL "--only-fuzzy")
          string(APPEND _lagging "  (fuzzy) \"${_text}\"\n")
        else()
          string(APPEND _lagging "  \"${_text}\"\n")
        endif()
      endif()
    endforeach()
  endforeach()
endif()
file(REMOVE_RECURSE ${_work})
if(NOT rc EQUAL 0)
  _without_notice(err)
  message(WARNING "${PO}: could not tell which entries lag the English manual: ${err}")
elseif(NOT _lagging STREQUAL "")
  message(WARNING "The ${_lang} manual shows these paragraphs in English: ${PO} has no translation of them, "
                  "or only a fuzzy one:\n${_lagging}"
                  "Run scripts/update-translations and translate its fuzzy and untranslated entries "
                  "before a release; the test Translations.EveryPoFileTranslatesEveryEntryOfTheManual fails until then.")
endif()
