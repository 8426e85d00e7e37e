#!/bin/sh
# Runs a command without the power to read what file permissions deny. A
# normal user has none; root (as in CI) runs it with the two capabilities
# that override read permissions dropped. Exits 77, which the tests take as
# skipped, when root cannot drop them.
# Usage: unprivileged.sh COMMAND ARG...
[ "$(id -u)" != 0 ] && exec "$@"
caps=-dac_override,-dac_read_search
if ! command -v setpriv >/dev/null 2>&1 || ! setpriv --bounding-set=$caps --inh-caps=$caps true 2>/dev/null; then
  echo "unprivileged: root cannot drop the capabilities that override file permissions here"
  exit 77
fi
exec setpriv --bounding-set=$caps --inh-caps=$caps "$@"
