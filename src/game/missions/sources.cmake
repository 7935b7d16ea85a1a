target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/check_end.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dronebulletmanage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/end_point.cpp
)
