target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/levelslect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unlocking.cpp
)
