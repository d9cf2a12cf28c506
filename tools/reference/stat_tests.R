# Shapiro-Wilk, the normal distribution function and the studentized range
# upper tail, for tools/reference/stat_tests.py.
# Usage: Rscript stat_tests.R SHAPIRO_IN PNORM_IN PTUKEY_IN OUT
args <- commandArgs(trailingOnly = TRUE)
out <- file(args[4], "w")
writeLines(paste(R.version$major, R.version$minor, sep = "."), out)
f17 <- function(x) sprintf("%.17g", x)
for (line in readLines(args[1])) {
  x <- as.numeric(strsplit(line, " ")[[1]])
  r <- shapiro.test(x)
  writeLines(paste("sw", f17(r$statistic), f17(r$p.value)), out)
}
for (line in readLines(args[2])) {
  x <- as.numeric(line)
  writeLines(paste("pn", f17(pnorm(x)), f17(pnorm(x, lower.tail = FALSE))), out)
}
for (line in readLines(args[3])) {
  a <- as.numeric(strsplit(line, " ")[[1]])
  writeLines(paste("pt", f17(ptukey(a[1], a[2], a[3], lower.tail = FALSE))), out)
}
close(out)
