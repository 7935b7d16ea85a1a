target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/level10_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level10_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level11_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level14_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level15_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level17_enemy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level18_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level20_scriptt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level8_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level8_scropt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_five.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level9_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/light_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levelseven.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levelseven07.cpp
)
