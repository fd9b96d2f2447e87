# Writes the service worker with a cache name made from the served files'
# SHA-256, so that a changed page, core or table replaces the old cache.
#   cmake -DAPP_DIR=... -DSOURCE=.../sw.js -P stamp_worker.cmake
set(all "")
# Every file the worker keeps: a change to any module must replace the cache.
foreach(name index.html app.css app.js store.js page.js i18n.js i18n/en.json i18n/zh-TW.json texts.js entries.js results.js charts.js files.js project.js
    storage.js whatif.js map_worker.js project_worker.js trace.js trace_worker.js zun_core.js zun_core.wasm bked.txt uPlot.esm.js uPlot.min.css
    duty_sketch.svg speed_profile.svg manifest.webmanifest)
  file(SHA256 ${APP_DIR}/${name} hash)
  string(APPEND all ${hash})
endforeach()
string(SHA256 stamp "${all}")
string(SUBSTRING ${stamp} 0 16 ZUN_WEB_STAMP)
configure_file(${SOURCE} ${APP_DIR}/sw.js @ONLY)
