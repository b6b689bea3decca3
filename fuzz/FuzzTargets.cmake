# The fuzz targets: name, source and libraries. Included by the fuzz project
# (libFuzzer) and by the ordinary build (replay over the kept inputs). Each
# target's seeds live in fuzz/corpus/<name>, its found inputs in
# fuzz/regressions/<name>, its dictionary (if any) in fuzz/dict/<name>.dict.
set(_here ${CMAKE_CURRENT_LIST_DIR})

add_library(varnock_fuzz_support STATIC ${_here}/FuzzSupport.cpp ${_here}/FuzzSupport.h)
target_include_directories(varnock_fuzz_support PUBLIC ${_here})
target_link_libraries(varnock_fuzz_support PUBLIC varnock_refmoves)
set_target_properties(varnock_fuzz_support PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

set(VARNOCK_FUZZ_TARGETS ini gamefile config skinfile position fen uci pgn pgnindex)
set(VARNOCK_FUZZ_SOURCES_ini ${_here}/IniFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_ini varnock_files)
set(VARNOCK_FUZZ_SOURCES_gamefile ${_here}/GameFileFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_gamefile varnock_files varnock_rules)
set(VARNOCK_FUZZ_SOURCES_config ${_here}/ConfigFileFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_config varnock_files)
set(VARNOCK_FUZZ_SOURCES_skinfile ${_here}/SkinFileFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_skinfile varnock_files)
set(VARNOCK_FUZZ_SOURCES_position ${_here}/PositionFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_position varnock_rules)
set(VARNOCK_FUZZ_SOURCES_fen ${_here}/FenFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_fen varnock_rules varnock_engine_position)
set(VARNOCK_FUZZ_SOURCES_uci ${_here}/UciFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_uci varnock_uci_core)
set(VARNOCK_FUZZ_SOURCES_pgn ${_here}/PgnFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_pgn varnock_files)
set(VARNOCK_FUZZ_SOURCES_pgnindex ${_here}/PgnIndexFuzz.cpp)
set(VARNOCK_FUZZ_LIBS_pgnindex varnock_files)
