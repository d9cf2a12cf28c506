#!/usr/bin/perl
# Writes tests/data/text/unicode_classes.json: for multilingual samples, each
# character's Alphabetic, numeric (general category N: Nd, Nl, No) and
# White_Space properties and the sample's full lower-case form, from Perl's
# own Unicode tables, to check the ICU-based helpers of core/markers/text.
#
#     perl tools/reference/unicode_classes.pl
#
# Final sigma is left out of the samples: Perl's lc maps it without context.
use strict;
use warnings;
use utf8;
use JSON::PP;
use Unicode::UCD;

my @samples = (
  "Hello, World! 123",
  "ok thanks \x{2019}s it's",
  "Ünïcödé ÀÉÎÕÜ Straße ǅ",
  "İstanbul ĳ Ǆ",
  "ДОБРЫЙ ДЕНЬ Привет",
  "ΚΑΛΗΜΕΡΑ αθηνα",
  "はい、お願いします！ カタカナー",
  "不用了，谢谢。 好的",
  "안녕하세요 괜찮아요",
  "مرحبا ١٢٣ שלום",
  "नमस्ते ०१२ ৩",
  "x²³ ½ ⅔ Ⅻ ⅻ ① ㊿ 〇",
  "ª º µ ß ÿ",
  "\t\n\x{0B}\x{0C}\r \x{85}\x{A0}\x{1680}\x{2000}\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}",
  "\x{180E}\x{200B}\x{FEFF}\x{1C}\x{1F}",
  "👍 😀 ?! … – — • 「」 ％ ０１２３４５６７８９ ．，",
  "ＡＢＣ ａｂｃ Ｚ",
  "a\x{0301}e\x{0308} ̇",
  "10µL 45% CD45 FL1-A",
  "𝐀𝐁𝐂 𝟎𝟏𝟐 𐐀𐐨",
);

# One line per sample: the text, its lower-case form, and per character its
# code point with the letters of its classes (a: Alphabetic, n: numeric,
# w: White_Space).
my $json = JSON::PP->new->utf8->canonical;
my @lines;
for my $s (@samples) {
  my @chars;
  for my $c (split //, $s) {
    my $flags = ($c =~ /\p{Alphabetic}/ ? "a" : "") . ($c =~ /\p{N}/ ? "n" : "") . ($c =~ /\p{White_Space}/ ? "w" : "");
    push @chars, [ord($c), $flags];
  }
  push @lines, $json->encode({ text => $s, lower => lc($s), chars => \@chars });
}

open(my $fh, '>:raw', 'tests/data/text/unicode_classes.json') or die $!;
print $fh "{\"source\": " . $json->encode("perl $^V, Unicode " . Unicode::UCD::UnicodeVersion()) . ",\n \"samples\": [\n  ";
print $fh join(",\n  ", @lines);
print $fh "\n]}\n";
close $fh;
