# Which sources hold the game's texts and how lupdate reads them, in one place for the build's
# update_translations target (ui/CMakeLists.txt includes this file) and the translation check
# (scripts/check-translations.sh), which runs it without a build tree as
#   cmake -DVIMBO21_SOURCE_DIR=DIR -DVIMBO21_LIST=FILE -P translations/lupdate.cmake
# to write lupdate's list file of the sources, one a line, to FILE and lupdate's options, one a
# line, to FILE.options.
if(NOT DEFINED VIMBO21_SOURCE_DIR)
  set(VIMBO21_SOURCE_DIR ${PROJECT_SOURCE_DIR})
endif()
file(GLOB VIMBO21_TEXT_SOURCES
  ${VIMBO21_SOURCE_DIR}/board/*.h
  ${VIMBO21_SOURCE_DIR}/engine/*.cc ${VIMBO21_SOURCE_DIR}/engine/*.h
  ${VIMBO21_SOURCE_DIR}/storage/*.cc ${VIMBO21_SOURCE_DIR}/storage/*.h
  ${VIMBO21_SOURCE_DIR}/ui/*.cc ${VIMBO21_SOURCE_DIR}/ui/*.h
  ${VIMBO21_SOURCE_DIR}/ui/*/*.cc ${VIMBO21_SOURCE_DIR}/ui/*/*.h)
# Each text's place in the sources, relative to the .ts file, so that Qt Linguist shows the code
# around it and the files are the same wherever the tree is checked out. The texts the Qt-free
# libraries mark (board/texts.h, board/skin_words.h) are read as Qt's own marks.
set(VIMBO21_LUPDATE_OPTIONS -locations relative -no-obsolete
  -tr-function-alias QT_TRANSLATE_NOOP+=VIMBO21_TEXT,QT_TRANSLATE_N_NOOP+=VIMBO21_TEXT_N)
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED VIMBO21_LIST)
  list(JOIN VIMBO21_TEXT_SOURCES "\n" sources)
  file(WRITE ${VIMBO21_LIST} "${sources}\n")
  list(JOIN VIMBO21_LUPDATE_OPTIONS "\n" options)
  file(WRITE ${VIMBO21_LIST}.options "${options}\n-I${VIMBO21_SOURCE_DIR}\n")
endif()
