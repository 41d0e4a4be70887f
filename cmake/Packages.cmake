# Baking drawings into packages, as part of the build.

set(LATCHKEY_SHARED_DRAWINGS ${PROJECT_SOURCE_DIR}/assets/drawings)
file(GLOB latchkey_shared_sources CONFIGURE_DEPENDS ${LATCHKEY_SHARED_DRAWINGS}/*)

# The packer uses every core by itself, so two at a time are enough to keep them all busy.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS baking=2)

# latchkey_add_package(<target> <source folder> <package file> [SOUNDS <name>...])
function(latchkey_add_package target folder package)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SOUNDS")
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.yaml)
  foreach(sound IN LISTS arg_SOUNDS)
    list(APPEND options --sound ${PROJECT_BINARY_DIR}/sounds/${sound}.wav)
    list(APPEND sources latchkey_sounds ${PROJECT_BINARY_DIR}/sounds/${sound}.wav)
  endforeach()
  add_custom_command(OUTPUT ${package}
    COMMAND latchkey-pack ${folder} ${package} ${options}
    DEPENDS latchkey-pack ${sources} ${latchkey_shared_sources}
    COMMENT "Packing ${target}"
    JOB_POOL baking VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${package})
endfunction()
