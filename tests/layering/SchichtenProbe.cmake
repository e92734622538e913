# Shows that the floor check (Schichten.cmake) catches each way of breaking the floors that
# once slipped through, on small trees of its own: every row plants one include into an
# otherwise clean tree and expects the check to fail with its reason; the clean tree passes.
# Run as  cmake -DPRUEFUNG=<Schichten.cmake> -DARBEIT=<scratch dir> -P SchichtenProbe.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT PRUEFUNG OR NOT ARBEIT)
  message(FATAL_ERROR "PRUEFUNG and ARBEIT must be set")
endif()

# A tree with a header on each floor involved, and a fake Qt include directory.
function(baum wurzel)
  file(REMOVE_RECURSE "${wurzel}")
  file(WRITE "${wurzel}/src/shell/TErgebnis.h" "#pragma once\n#include <QString>\n")
  file(WRITE "${wurzel}/src/measurement/Auftrag.h" "#pragma once\n#include \"shell/TErgebnis.h\"\n")
  file(WRITE "${wurzel}/src/graph/TDiagramm.h" "#pragma once\n#include \"measurement/Auftrag.h\"\n")
  file(WRITE "${wurzel}/src/device/TGeraetLauf.h" "#pragma once\n#include \"measurement/Auftrag.h\"\n")
  file(WRITE "${wurzel}/src/device/ui/TGeraetForm.h" "#pragma once\n#include <QWidget>\n")
  file(WRITE "${wurzel}/src/device/port/TQtSeriellerPort.h" "#pragma once\n#include <QSerialPort>\n")
  file(WRITE "${wurzel}/qt/QtGui/QColor" "")
  file(WRITE "${wurzel}/qt/QtWidgets/QWidget" "")
  file(WRITE "${wurzel}/qt/QtCore/QString" "")
endfunction()

# name | file | its text | the reason the check must give ("" = must pass)
set(faelle
  "clean tree|device/TGeraetLauf.cpp|#include \"device/TGeraetLauf.h\"\n#include <QString>\n|"
  "angled include of a sibling floor|device/X.cpp|#include <graph/TDiagramm.h>\n|floor device does not stand on floor graph"
  "relative include of a sibling floor|device/X.cpp|#include \"../graph/TDiagramm.h\"\n|floor device does not stand on floor graph"
  "window header next to a core file|device/X.cpp|#include \"ui/TGeraetForm.h\"\n|a window or port header in core code"
  "port header in core code|device/X.cpp|  #  include <device/port/TQtSeriellerPort.h>\n|a window or port header in core code"
  "graph includes device|graph/X.cpp|#include \"device/TGeraetLauf.h\"\n|floor graph does not stand on floor device"
  "a floor includes a higher one|shell/X.cpp|#include \"measurement/Auftrag.h\"\n|floor shell does not stand on floor measurement"
  "QtGui by module path in core code|graph/X.cpp|#include <QtGui/QColor>\n|a window library in core code"
  "QtGui by class name in core code|measurement/X.cpp|#include <QColor>\n|a window library in core code"
  "QCustomPlot in core code|graph/X.cpp|#include <qcustomplot.h>\n|a window library in core code"
  "a path out of src|graph/X.cpp|#include \"../../qt/QtCore/QString\"\n|a file outside src/"
  "a folder on no floor|extra/X.cpp|#include <QString>\n|the folder is on no floor"
)

set(fehler 0)
set(nr 0)
foreach(fall IN LISTS faelle)
  math(EXPR nr "${nr} + 1")
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 name)
  list(GET teile 1 datei)
  list(GET teile 2 text)
  list(GET teile 3 grund)
  string(REPLACE "\\n" "\n" text "${text}")
  set(wurzel "${ARBEIT}/fall${nr}")
  baum("${wurzel}")
  file(WRITE "${wurzel}/src/${datei}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${wurzel}/src -DQT_KOEPFE=${wurzel}/qt
                          -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
  if(grund STREQUAL "")
    if(NOT ergebnis EQUAL 0)
      message("FAIL ${name}: the check refused a clean tree:\n${aus}")
      math(EXPR fehler "${fehler} + 1")
    endif()
  elseif(ergebnis EQUAL 0)
    message("FAIL ${name}: the check passed")
    math(EXPR fehler "${fehler} + 1")
  else()
    string(FIND "${aus}" "${grund}" stelle)
    if(stelle LESS 0)
      message("FAIL ${name}: refused, but not for \"${grund}\":\n${aus}")
      math(EXPR fehler "${fehler} + 1")
    endif()
  endif()
endforeach()

# A tree in which no include can be read passes nothing.
baum("${ARBEIT}/leer")
file(REMOVE_RECURSE "${ARBEIT}/leer/src")
file(WRITE "${ARBEIT}/leer/src/shell/A.h" "#pragma once\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${ARBEIT}/leer/src -P ${PRUEFUNG}
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
if(ergebnis EQUAL 0)
  message("FAIL a tree without includes passed")
  math(EXPR fehler "${fehler} + 1")
endif()

file(REMOVE_RECURSE "${ARBEIT}")
if(fehler GREATER 0)
  message(FATAL_ERROR "${fehler} row(s) of the floor check's probe failed")
endif()
message("the floor check refused every planted breach and passed the clean tree")
