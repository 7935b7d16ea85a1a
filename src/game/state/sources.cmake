target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/activate_me.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_contllor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_new.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loading_splash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mission_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nullparent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splash_manager.cpp
)
