# Benchmarks (bench/*.cpp, one program each): built, so that they keep compiling, but not run by
# the tests. The start-up floors (bench/count-startup.sh) are plain Qt programs: they link Qt and
# the start-up hooks alone, so that no library of the program is loaded or started in them. The
# others need Google Benchmark (skipped without it).

set(_startup_floors trivial_window furnished_window)
file(GLOB _benchmarks CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(b IN LISTS _benchmarks)
  get_filename_component(name ${b} NAME_WE)
  if(name IN_LIST _startup_floors)
    add_executable(bench_${name} ${b})
    target_link_libraries(bench_${name} PRIVATE vpx_startupprobe Qt6::Widgets)
  elseif(benchmark_FOUND)
    add_executable(bench_${name} ${b})
    target_link_libraries(bench_${name} PRIVATE vpx_all benchmark::benchmark)
  endif()
endforeach()
# The print counts' floor draws its calls on Qt's own printer, with no module between.
if(TARGET bench_print_bench)
  target_link_libraries(bench_print_bench PRIVATE Qt6::PrintSupport)
endif()
if(TARGET bench_dict_bench)
  add_dependencies(bench_dict_bench vpx_dictionaries)
endif()
