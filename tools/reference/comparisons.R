# Tukey's HSD, Dunnett's many-to-one probability and the exact Wilcoxon
# signed-rank test with Pratt's zeros, for tools/reference/comparisons.py.
# Usage: Rscript comparisons.R TUKEY_IN DUNNETT_IN WILCOXON_IN OUT
suppressPackageStartupMessages({
  library(mvtnorm)
  library(coin)
})
args <- commandArgs(trailingOnly = TRUE)
out <- file(args[4], "w")
writeLines(paste(R.version$major, R.version$minor, sep = "."), out)
f17 <- function(x) sprintf("%.17g", x)
nums <- function(s) as.numeric(strsplit(s, " ")[[1]])
for (line in readLines(args[1])) {
  groups <- lapply(strsplit(line, ";")[[1]], nums)
  y <- unlist(groups)
  g <- factor(rep(seq_along(groups), sapply(groups, length)))
  tk <- TukeyHSD(aov(y ~ g))$g
  # Rows come as 2-1, 3-1, ..., 3-2, ...: the pairs (a, b), a < b, in that order.
  writeLines(paste("tk", paste(f17(tk[, "p adj"]), collapse = " ")), out)
}
set.seed(1)
for (line in readLines(args[2])) {
  v <- nums(line)
  x <- v[1]; nu <- v[2]; lam <- v[-(1:2)]
  r <- length(lam)
  corr <- outer(lam, lam)
  diag(corr) <- 1
  if (is.infinite(nu)) {
    p <- 1 - pmvnorm(lower = rep(-x, r), upper = rep(x, r), corr = corr,
                     algorithm = GenzBretz(abseps = 1e-8, maxpts = 1e7))[1]
  } else {
    p <- 1 - pmvt(lower = rep(-x, r), upper = rep(x, r), df = nu, corr = corr,
                  algorithm = GenzBretz(abseps = 1e-8, maxpts = 1e7))[1]
  }
  writeLines(paste("dn", f17(p)), out)
}
for (line in readLines(args[3])) {
  parts <- strsplit(line, ";")[[1]]
  a <- nums(parts[1]); b <- nums(parts[2])
  t <- wilcoxsign_test(a ~ b, zero.method = "Pratt", distribution = "exact")
  writeLines(paste("wx", f17(pvalue(t))), out)
}
close(out)
