# vk_layer_check(target ALLOWED folder...): the target's folder may include
# UI and page headers only from the folders named. Checked when CMake
# configures and again, as a step before the target builds, when a source of
# the folder changes.
set(VK_CHECK_LAYERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)

function(vk_layer_check target)
    cmake_parse_arguments(arg "" "" "ALLOWED" ${ARGN})
    string(REPLACE ";" "|" allowed "${arg_ALLOWED}")
    set(args -DDIR=${CMAKE_CURRENT_SOURCE_DIR} "-DALLOWED=${allowed}" -DTARGET=${target})
    execute_process(COMMAND ${CMAKE_COMMAND} ${args} -P ${VK_CHECK_LAYERS_SCRIPT}
                    RESULT_VARIABLE failed ERROR_VARIABLE message)
    if(failed)
        message(FATAL_ERROR "${message}")
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layers)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${CMAKE_COMMAND} ${args} -DSTAMP=${stamp} -P ${VK_CHECK_LAYERS_SCRIPT}
                       DEPENDS ${sources} ${VK_CHECK_LAYERS_SCRIPT} VERBATIM)
    add_custom_target(${target}_layers DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layers)
endfunction()
