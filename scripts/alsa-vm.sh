#!/usr/bin/env bash
# Runs one command on a real ALSA sequencer: Debian's own kernel in a small qemu machine (the
# sequencer, its dummy client "Midi Through" and four virtual raw MIDI ports), with this machine's
# files shared read-only under a throw-away overlay. Prints what the command printed and exits
# with its status.
# Usage: scripts/alsa-vm.sh DIR COMMAND [ARGS...]
#   DIR holds the kernel and the initramfs (made on the first run, kept); the command runs in
#   the current folder with the current environment's PATH, HOME, CI, VERBOSE and VESKER_*.
#   The machine's writes are thrown away, except in the folder VESKER_VM_KEEP names.
# No KVM: a KVM guest hangs at boot on these machines; qemu's TCG needs nothing from the host.
set -euo pipefail

dir=$1
shift
[ $# -gt 0 ] || { echo "usage: $0 DIR COMMAND [ARGS...]" >&2; exit 2; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)

bash "$here/scripts/install-deps.sh" qemu-system-x86 busybox-static kmod cpio alsa-utils

kernel_package=$(apt-cache depends linux-image-amd64 | sed -n 's/^ *Depends: \(linux-image-[0-9].*\)$/\1/p' | head -n1)
version=${kernel_package#linux-image-}
kernel=$dir/root/boot/vmlinuz-$version
initrd=$dir/initrd-$version.cpio.gz

if [ ! -f "$kernel" ]; then
  rm -rf "$dir/root" "$dir"/linux-image-*.deb
  (cd "$dir" && apt-get download -q "$kernel_package" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
  dpkg-deb -x "$dir/$kernel_package"_*.deb "$dir/root"
  rm -f "$dir/$kernel_package"_*.deb
  depmod -b "$dir/root" "$version"
fi

if [ ! -f "$initrd" ]; then
  staging=$(mktemp -d)
  mkdir -p "$staging"/{bin,proc,sys,dev,lower,upper,root,modules}
  cp /bin/busybox "$staging/bin/busybox"
  for applet in sh mount mkdir insmod chroot poweroff cat echo sleep; do
    ln -s busybox "$staging/bin/$applet"
  done
  # Every module with what it needs, in load order.
  for module in virtio_pci 9pnet_virtio 9p overlay snd-hrtimer snd-seq-dummy snd-virmidi; do
    modprobe -d "$dir/root" -S "$version" --show-depends "$module"
  done | awk '$1 == "insmod" && !seen[$2]++ { print $2 }' | while read -r path; do
    cp "$path" "$staging/modules/"
    echo "$(basename "$path")" >>"$staging/modules/order"
  done
  cat >"$staging/init" <<'EOF'
#!/bin/sh
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
for module in $(cat /modules/order); do insmod /modules/$module; done
options=trans=virtio,version=9p2000.L,msize=524288
mount -t 9p -o $options,cache=loose hostroot /lower
mount -t tmpfs -o size=1g upper /upper
mkdir -p /upper/data /upper/work
mount -t overlay -o lowerdir=/lower,upperdir=/upper/data,workdir=/upper/work overlay /root
mkdir -p /root/vesker-job
mount -t 9p -o $options job /root/vesker-job
if [ -f /root/vesker-job/keep ]; then
  keep=$(cat /root/vesker-job/keep)
  mkdir -p "/root$keep"
  mount -t 9p -o $options keep "/root$keep"
fi
mount -t proc proc /root/proc
mount -t sysfs sys /root/sys
mount -t devtmpfs dev /root/dev
mkdir -p /root/dev/pts /root/dev/shm
mount -t devpts devpts /root/dev/pts
mount -t tmpfs shm /root/dev/shm
mount -t tmpfs tmp /root/tmp
chroot /root /bin/sh /vesker-job/command >/root/vesker-job/output 2>&1
echo $? >/root/vesker-job/status
poweroff -f
EOF
  chmod +x "$staging/init"
  (cd "$staging" && find . | cpio -o -H newc --quiet | gzip -1) >"$initrd.part"
  mv "$initrd.part" "$initrd"
  rm -rf "$staging"
fi

job=$(mktemp -d "$dir/job.XXXXXX")
trap 'rm -rf "$job"' EXIT
{
  echo "export PATH=$(printf %q "$PATH") HOME=$(printf %q "${HOME:-/root}") LANG=C.UTF-8"
  # Timing tests allow for the emulation.
  echo "export VESKER_EMULATED_MACHINE=1"
  for variable in CI VERBOSE $(compgen -v VESKER_); do
    [ -n "${!variable:-}" ] && echo "export $variable=$(printf %q "${!variable}")"
  done
  echo "cd $(printf %q "$PWD") || exit 125"
  printf '%q ' "$@"
  echo
} >"$job/command"

# What the command writes into VESKER_VM_KEEP (a folder) stays; everything else it writes goes
# with the machine.
keep=()
if [ -n "${VESKER_VM_KEEP:-}" ]; then
  mkdir -p "$VESKER_VM_KEEP"
  keep_dir=$(cd "$VESKER_VM_KEEP" && pwd)
  echo "$keep_dir" >"$job/keep"
  keep=(-virtfs "local,path=$keep_dir,mount_tag=keep,security_model=none,multidevs=remap")
fi

# Half the host's cores at most: the machine is shared.
cpus=$(( $(nproc) / 2 ))
[ "$cpus" -gt 4 ] && cpus=4
[ "$cpus" -lt 1 ] && cpus=1
console=$job/console
status=0
timeout "${VESKER_VM_TIMEOUT:-1200}" qemu-system-x86_64 -accel tcg,thread=multi -cpu max -m 3072 -smp "$cpus" \
  -nographic -no-reboot -monitor none -serial "file:$console" \
  -kernel "$kernel" -initrd "$initrd" -append "console=ttyS0 panic=-1 quiet" \
  -virtfs local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap \
  -virtfs "local,path=$job,mount_tag=job,security_model=none,multidevs=remap" "${keep[@]}" </dev/null || status=$?

[ -f "$job/output" ] && cat "$job/output"
if [ ! -f "$job/status" ]; then
  echo "alsa-vm.sh: the machine stopped before the command ended (qemu status $status); its console:" >&2
  cat "$console" >&2
  exit 1
fi
exit "$(cat "$job/status")"
