#!/usr/bin/env bash
# Fails when a text the code shows has no finished translation, or a translation's text is gone
# from the code: lupdate brings a copy of each translation file up to date with the code, and the
# copy must then hold nothing unfinished and nothing vanished or obsolete.
#
# Fails too when a text is written in English as its source: the texts are written in Polish and
# translated, so a text whose translation into another language is the source itself is English
# in the Polish window. The few texts that read the same in both languages on purpose (the
# window captions kept in English, the protocol's own words) are listed in same-in-both.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/resources/translations/*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$root/scripts/update-translations.sh" "$copy"
  if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$copy" >"$work/open"; then
    echo "$(basename "$ts"): $(wc -l <"$work/open") texts without a finished translation:" >&2
    # The source text of each open message, for the one who fixes it.
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep -o '<source>.*</source>' \
      | sed 's/<[^>]*>//g; s/^/  /' >&2
    status=1
  fi
  # Only a file into another language than the sources' says which texts are English.
  grep -q -E '<TS [^>]*[[:space:]]language="pl' "$copy" && continue
  perl -e '
    sub plain { my $t = shift; $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g; $t =~ s/&quot;/"/g;
                $t =~ s/&apos;/\x27/g; $t =~ s/&amp;/&/g; return $t; }
    open(my $f, "<", $ARGV[0]) or die; my %same;
    while (my $line = <$f>) { chomp $line; next if $line =~ /^(#|$)/; $same{$line} = 1; }
    local $/; open(my $ts, "<", $ARGV[1]) or die; my $text = <$ts>; my $found = 0;
    while ($text =~ m{<source>(.*?)</source>\s*<translation>(.*?)</translation>}sg) {
      my ($source, $translation) = (plain($1), plain($2));
      # A mnemonic mark changes no word: "Set &RTS" reads as the listed "Set RTS".
      (my $bare = $source) =~ s/&(?!&)//;
      next unless $source eq $translation && $source =~ /[[:alpha:]]{2}/ && !$same{$bare};
      print STDERR "  $source\n"; $found++;
    }
    exit($found ? 1 : 0);
  ' "$here/same-in-both.txt" "$copy" 2>"$work/english" || {
    echo "$(basename "$ts"): $(grep -c '^  ' "$work/english") texts written in English as their source (write them in Polish and translate them, or list them in same-in-both.txt):" >&2
    cat "$work/english" >&2
    status=1
  }
done
exit "$status"
