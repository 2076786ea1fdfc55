# Sourced by the tests that need a private session bus: writes its configuration, which lets the
# bus start the services it finds in SERVICE_DIR.
# Usage: write_session_bus_config FILE SOCKET_DIR SERVICE_DIR
write_session_bus_config() {
    cat >"$1" <<EOF_CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$2</listen>
  <servicedir>$3</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF_CONFIG
}
