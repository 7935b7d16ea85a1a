target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ad_facade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_provider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ads_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_ad_provider.cpp
)
