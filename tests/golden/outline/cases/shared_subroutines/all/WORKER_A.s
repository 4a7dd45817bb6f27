{$CLEO}

0A95: enable_thread_saving

const
  _SHARED_COUNT = 0@
end

	:WORKER_A
	_SHARED_COUNT += 1
	gosub @COMMON
	gosub @MISSING_SUB
	0A93: end_custom_thread
:COMMON
_SHARED_COUNT = 0
if
  _SHARED_COUNT > 3
then
  return
end
wait 0
return

