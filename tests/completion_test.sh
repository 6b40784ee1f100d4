#!/usr/bin/env bash
# Completes ladovir's command lines in a real bash with bash-completion loaded, the completion
# found where bash-completion looks for it. Usage: completion_test.sh PROGRAM COMPLETION_FILE
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/bash-completion/completions" "$work/files/папка"
cp "$2" "$work/share/bash-completion/completions/ladovir"
touch "$work/files/свадьба.ics" "$work/files/ladovir-2027.pdf" "$work/files/notes.txt"

# The long options that --help lists, in its order.
help_options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help \
    | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort | tr '\n' ' ')

# The program as it is found once installed: by its name, on the PATH, which the completion
# asks for its options.
mkdir -p "$work/bin"
ln -s "$(realpath "$program")" "$work/bin/ladovir"

PATH=$work/bin:$PATH XDG_DATA_DIRS=$work/share HELP_OPTIONS=$help_options bash --norc --noprofile -c '
set -u
source /usr/share/bash-completion/bash_completion
failures=0
# Runs the completion for a command line (the cursor at its end) and leaves COMPREPLY.
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$completion" ladovir "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
}
expect() {
    local got=""
    [[ ${#COMPREPLY[@]} -eq 0 ]] || got=$(printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " ")
    if [[ $got == "$2" ]]; then echo "ok: $1"; else echo "FAIL: $1: got «$got», want «$2»"; failures=$((failures + 1)); fi
}

# Loaded on demand from the folder bash-completion searches, as once installed.
_completion_loader ladovir
completion=$(complete -p ladovir | grep -oE -- "-F [_a-z]+" | cut -c4-)
[[ -n $completion ]] || { echo "FAIL: no completion for ladovir"; exit 1; }

complete_line "ladovir --"
expect "every option of --help" "$HELP_OPTIONS"
complete_line "ladovir --bride 19.09.1981 --gr"
expect "an option by its start" "--groom "
complete_line "ladovir --bride "
expect "a date of birth: its form as a hint, nothing inserted" " ДД.ММ.ГГГГ "
complete_line "ladovir --bride 19.09.1981 --groom "
expect "the date of the groom likewise" " ДД.ММ.ГГГГ "
complete_line "ladovir --year "
expect "a year: its form as a hint" " ГГГГ "
complete_line "ladovir --find --weekday с"
expect "a day of the week by its start" "сб ср "
complete_line "ladovir --find --month ле"
expect "a season by its start" "лето "
cd "$0/files"
complete_line "ladovir --ics "
expect "calendar files and folders after --ics" "папка свадьба.ics "
complete_line "ladovir --pdf "
expect "PDF files and folders after --pdf" "ladovir-2027.pdf папка "
complete_line "ladovir --help "
expect "nothing after --help" ""
exit $failures
' "$work"
