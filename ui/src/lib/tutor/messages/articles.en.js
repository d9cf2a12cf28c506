// The Tutor's built-in articles (English, the base): title, summary and a
// Markdown body for each.
export default {
  whatIsFlowCytometry: {
    title: 'What is Flow Cytometry?',
    summary: 'How a flow cytometer measures single cells with light scatter and fluorescence.',
    body: `## How it works
A flow cytometer carries cells in a thin fluid stream (hydrodynamic focusing) past one or more lasers, one cell at a time. Detectors record the light each cell scatters and the fluorescence it emits; every cell becomes one **event** with one value per detector (a parameter).

## What is measured
- **Forward scatter (FSC)**: light scattered at small angles, roughly proportional to cell size.
- **Side scatter (SSC)**: light scattered at about 90°, reflecting internal complexity and granularity.
- **Fluorescence**: light from fluorochrome-labelled antibodies or dyes, each read through a filter in its own detector, for example FITC near 530 nm.

Each signal is recorded as pulse height (H), area (A) and often width (W).

## Applications
- Immunophenotyping of blood, bone marrow and tissues
- Cell counting, viability and apoptosis
- Cell cycle and DNA content
- Intracellular cytokines and signalling
- Rare-event detection, e.g. minimal residual disease
- Cell sorting (FACS) of chosen populations

Thousands of cells per second are measured, so even small populations can be counted with statistical confidence.`
  },
  scatterParameters: {
    title: 'Forward & Side Scatter Explained',
    summary: 'What FSC and SSC tell you, where blood cells fall, and FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC and SSC
- **FSC** (forward scatter) grows with cell size and is read along the laser axis.
- **SSC** (side scatter) grows with granularity and internal structure and is read at about 90°.

## Blood cells on FSC vs SSC
| Population | FSC | SSC |
|---|---|---|
| Lymphocytes | low–medium | low |
| Monocytes | medium–high | medium |
| Granulocytes (neutrophils) | medium–high | high |
| Red cells, platelets, debris | low | low |

Debris and dead cells sit in the lower-left corner at low FSC; a scatter gate excluding them is usually the first gate after a time gate.

## FSC-A vs FSC-H vs FSC-W
Each pulse is measured three ways:
- **Area (A)**: the integrated signal, proportional to the total light.
- **Height (H)**: the peak of the pulse.
- **Width (W)**: how long the particle takes to pass the laser.

A single cell gives A and H in proportion. Two cells stuck together (a doublet) give a roughly doubled area without a doubled height, and a longer width. Plotting FSC-A against FSC-H therefore separates singlets from doublets.

SSC is often shown on a log or logicle scale to spread granulocytes and lymphocytes.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescence in Flow Cytometry',
    summary: 'Excitation, emission, spectral overlap and the common fluorochromes.',
    body: `## Excitation and emission
A fluorochrome absorbs light of one wavelength (excitation) and emits light of a longer wavelength (emission); the difference is the Stokes shift. Each laser excites the dyes that absorb near its line, and filters pass each dye's emission to its own detector.

## Spectral overlap
Emission spectra are broad, so a dye also shines into neighbouring detectors. This **spillover** is corrected by compensation.

## Common fluorochromes
| Fluorochrome | Laser (nm) | Emission peak (nm) | Brightness |
|---|---|---|---|
| BV421 | 405 | 421 | very bright |
| FITC | 488 | 519 | moderate |
| PE | 488/561 | 578 | very bright |
| PerCP-Cy5.5 | 488 | 695 | moderate |
| PE-Cy7 | 488/561 | 785 | bright |
| APC | 640 | 660 | bright |
| APC-Cy7 | 640 | 785 | moderate |

## Brightness
Brightness depends on the dye, the instrument and the antibody. Pair bright dyes (PE, BV421, APC) with weakly expressed markers and dimmer dyes (FITC, PerCP) with strongly expressed ones. Tandem dyes (PE-Cy7, APC-Cy7) can degrade with light and fixation, so protect them and use fresh compensation controls.`
  },
  gatingBasics: {
    title: 'What is Gating?',
    summary: 'Why gates are drawn, the gate types, an example hierarchy and good practice.',
    body: `## Why gate?
A gate selects the events inside a region of a plot, so that statistics describe one population rather than the whole sample. Gates are chained: each gate is applied to the events of its parent.

## Gate types
- **Rectangle**: a box on two parameters.
- **Polygon**: a free shape that follows an irregular population.
- **Ellipse**: a rounded region for compact clusters.
- **Quadrant**: four regions around a point, e.g. CD4 vs CD8.
- **Range**: an interval on one parameter in a histogram.

## An example hierarchy
1. All events → Time (stable flow)
2. FSC-A vs SSC-A → Cells (no debris)
3. FSC-A vs FSC-H → Singlets
4. Viability dye negative → Live cells
5. CD45+ → Leukocytes, then CD3+ → T cells
6. CD4 vs CD8 → T cell subsets

## Best practices
- Set boundaries with controls (FMO, unstained), not by eye alone.
- Apply the same template to every sample of an experiment.
- Check gates on every file: scatter and intensity can shift between samples.
- Back-gate to confirm a population sits where expected on its ancestors.
- Report the hierarchy together with counts and percentages.`
  },
  doubletDiscrimination: {
    title: 'Doublet Discrimination (Singlet Gating)',
    summary: 'How FSC-A vs FSC-H separates single cells from doublets.',
    body: `## FSC-A vs FSC-H
When two cells pass the laser together they form one event. Its **area** (FSC-A) is about twice that of a single cell, but its **height** (FSC-H) is not, because the peak signal is not doubled. Single cells lie on a diagonal where area and height are proportional; doublets lie below it, with more area for their height.

## Setting the singlet gate
1. Plot FSC-A (x) against FSC-H (y), on the cells gate.
2. Draw a polygon or rectangle tightly around the diagonal band.
3. Leave out the events that fall below the band.
4. Optionally repeat with SSC-A vs SSC-H, or use FSC-H vs FSC-W, where doublets have a larger width.

Typically 85–95% of cells are singlets in a well-prepared sample.

## Why it works
Pulse height measures the peak light, pulse area the total light over time. Two cells in a row lengthen the pulse (larger width and area) without raising its peak much.

## The cost of skipping it
Doublets can look like cells expressing two markers at once: a CD4+ cell stuck to a CD8+ cell appears double positive. They also distort DNA content in cell cycle analysis, where a G1 doublet mimics a G2/M cell.`
  },
  viabilityGating: {
    title: 'Viability Gating',
    summary: 'Excluding dead cells with membrane-impermeant and amine-reactive dyes.',
    body: `## Why exclude dead cells
Dead cells bind antibodies non-specifically and have high autofluorescence, creating false positive events. Removing them improves every downstream percentage.

## Dyes
- **Membrane-impermeant DNA dyes** such as propidium iodide (PI), 7-AAD or DAPI enter only cells with a damaged membrane. They must stay in the buffer during acquisition and are not compatible with fixation.
- **Amine-reactive (fixable) dyes** label proteins: live cells stain dimly on their surface, dead cells brightly throughout. The stain survives fixation and permeabilisation, so it suits intracellular staining.

Choose a dye in a detector your panel leaves free, and titrate it.

## Setting the gate
1. Start from the singlets gate.
2. Plot the viability dye against a scatter parameter or CD45.
3. Gate the dye-negative (or dim) population as live cells.
4. Use a heat-killed sample or a mix of live and dead cells as a control if the populations are not well separated.

## Expected results
Fresh peripheral blood usually has more than 95% viable leukocytes. Cryopreserved or cultured cells and tissue digests often show 70–90%; lower values suggest a handling problem.`
  },
  gatingHierarchy: {
    title: 'Gating Hierarchy Best Practices',
    summary: 'The standard gate order, parent gating, back-gating and reporting.',
    body: `## The standard order
1. **Time**: keep events from a stable stretch of acquisition.
2. **Scatter**: FSC vs SSC to remove debris.
3. **Singlets**: FSC-A vs FSC-H to remove doublets.
4. **Viability**: live cells only.
5. **Lineage**: CD45+ leukocytes, then CD3+, CD19+ or other lineage markers.
6. **Subsets**: e.g. CD4 and CD8, then memory or activation markers.

## Parent gating
Each gate is drawn on the events of its parent, so its percentage is the share of the parent. Draw every gate on the plot of its own parent; a gate placed on all events includes debris and doublets.

## Back-gating
Show the events of a final population on the plots of its ancestors. They should lie inside the earlier gates and not at an edge; if they are cut off, widen the earlier gate.

## Reporting
- Name gates clearly and keep the same names across samples.
- Report counts, % of parent and % of total.
- State the controls that set each boundary (FMO, isotype, biological).
- Give enough events in the final gate for the statistic you report; a few hundred at least for a stable percentage.
- Export the gating template with the data.`
  },
  whatIsCompensation: {
    title: 'What is Compensation?',
    summary: 'Spillover, the spillover and compensation matrices, and the rules that matter.',
    body: `## Spillover
A fluorochrome emits into more than its own detector. FITC, for example, is also seen in the PE detector. Without correction, a FITC-bright cell looks PE positive.

## Measuring spillover
Single-stain controls, one per fluorochrome (cells or capture beads), are run with the same voltages as the samples. For each control the signal in every other detector is divided by the signal in its primary detector, giving the spillover fraction.

## The matrices
- The **spillover matrix** holds these fractions: row = fluorochrome, column = detector, 1 on the diagonal.
- The **compensation matrix** is its inverse. Multiplying each event's detector values by it gives the compensated values, an estimate of each dye's own signal.

Compensation is a linear correction, so it can produce negative values around zero for negative populations: that is expected and why logicle or arcsinh scales are used.

## Critical rules
1. Each control must be at least as bright as the sample it compensates.
2. Use the same fluorochrome lot for tandem dyes: PE-Cy7 lots differ.
3. Positive and negative populations in a control must share the same autofluorescence.
4. Acquire controls with the same voltages and settings as the samples.
5. Recalculate when voltages change.`
  },
  compensationArtifacts: {
    title: 'Compensation Artifacts',
    summary: 'Recognising under- and over-compensation, spread and common pitfalls.',
    body: `## Under-compensation
Too little spillover is subtracted. Single-positive cells lean diagonally into the neighbouring channel, and a population that should be negative appears dim positive. Example: FITC-bright cells look PE positive.

## Over-compensation
Too much is subtracted. Positive cells are pushed below the negative population, forming a tilt downward or a "sagging" cluster with many values below zero.

## How to check
- Plot each pair of detectors for the single-stain controls: the median of the positive population in the secondary detector should equal that of the negative population.
- Compare medians, not the visual edge of the cloud: spread widens the cloud even when compensation is correct.
- Use FMO controls on the full panel.

## Spread
Compensation corrects the median but cannot remove the photon noise of the subtracted signal. Bright cells in one dye therefore show **spillover spreading** in the receiving detector: a wider negative population that hides dim markers. It is a property of the panel, not an error of the matrix.

## Pitfalls
- Controls dimmer than the samples
- Tandem dyes degraded or from a different lot
- Beads and cells with different spectra for a dye
- A matrix applied to a file with other voltages or channels`
  },
  transformsOverview: {
    title: 'Data Transforms: Linear, Log, Logicle',
    summary: 'How the display scale changes what you see, and when to use which.',
    body: `A transform changes only how values are displayed on an axis; the measured values stay the same.

## Linear
Equal distances mean equal differences. Suited to scatter (FSC, SSC) and to DNA content, where the G2/M peak sits at twice the G1 peak.

## Log
Equal distances mean equal ratios, so populations spanning several decades appear side by side. Log cannot show zero or negative values, which compensation creates, and it squeezes low values against the axis.

## Logicle (biexponential)
Linear near zero and logarithmic for large values. Negative compensated values are displayed around zero instead of piling up on the axis, so negative populations look compact and symmetrical. It is the usual choice for compensated fluorescence.

## Arcsinh
The inverse hyperbolic sine, asinh(x / cofactor): linear near zero, logarithmic further out, like logicle but with one parameter. Widely used for mass cytometry (cofactor 5) and fluorescence (cofactors of about 150).

## When to use which
| Data | Scale |
|---|---|
| FSC, SSC | linear |
| DNA content | linear |
| Uncompensated bright markers | log |
| Compensated fluorescence | logicle or arcsinh |
| Mass cytometry | arcsinh |`
  },
  commonMarkers: {
    title: 'Common Surface Markers',
    summary: 'Markers of T, B, NK and myeloid cells and the universal ones.',
    body: `## T cells
| Marker | Found on |
|---|---|
| CD3 | all T cells (TCR complex) |
| CD4 | helper T cells (also monocytes, dim) |
| CD8 | cytotoxic T cells (also some NK cells) |
| CD45RA / CCR7 | naive vs memory subsets |
| CD25 / CD127 | regulatory T cells are CD25 high, CD127 low |

## B cells
| Marker | Found on |
|---|---|
| CD19 | B cells from early stages on |
| CD20 | mature B cells |
| CD27 | memory B cells |
| IgD | naive B cells |

## NK cells
| Marker | Found on |
|---|---|
| CD56 | NK cells (bright and dim subsets) |
| CD16 | cytotoxic CD56-dim NK cells, also neutrophils and some monocytes |
| CD3 | absent: NK cells are CD3− CD56+ |

## Myeloid cells
| Marker | Found on |
|---|---|
| CD14 | classical monocytes |
| CD11b | monocytes, granulocytes |
| CD66b | granulocytes |
| HLA-DR | monocytes, B cells, dendritic cells |
| CD11c / CD123 | myeloid / plasmacytoid dendritic cells |

## Universal
| Marker | Use |
|---|---|
| CD45 | all leukocytes; dim on blasts |
| Viability dye | dead-cell exclusion |`
  },
  tCellPanel: {
    title: 'T Cell Immunophenotyping Panel',
    summary: 'Four- and eight-colour T cell panels, gating and expected values in adult blood.',
    body: `## A 4-colour panel
| Marker | Fluorochrome |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## An 8-colour panel
| Marker | Fluorochrome |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viability | fixable dye (e.g. BV510) |

## Gating strategy
1. Time, scatter, singlets, live cells
2. CD45+ lymphocytes (CD45 bright, SSC low)
3. CD3+ T cells
4. CD4 vs CD8
5. CD45RA vs CCR7: naive (CD45RA+ CCR7+), central memory (CD45RA− CCR7+), effector memory (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → CD25 high CD127 low regulatory T cells

## Expected results in healthy adult blood
- T cells: about 60–80% of lymphocytes
- CD4+: about 30–60% of lymphocytes
- CD8+: about 15–40% of lymphocytes
- CD4/CD8 ratio: about 1–3.5
- Regulatory T cells: about 3–10% of CD4+ T cells

Ranges vary with age and between laboratories; compare with your own reference values.`
  },
  panelDesign: {
    title: 'Antibody Panel Design Tips',
    summary: 'Matching brightness to expression, avoiding overlap, controls and titration.',
    body: `## Brightness against expression
Pair the brightest fluorochromes (PE, BV421, APC) with markers that are weak or need resolving from negative, such as CD25 or chemokine receptors. Strong markers like CD3, CD4 or CD45 do well with dimmer dyes (FITC, PerCP).

## Overlap of co-expressed markers
Markers found on the same cells should sit on fluorochromes with little spillover into each other. Where overlap is unavoidable, put markers on different cell types (e.g. CD4 and CD8) or on mutually exclusive subsets in overlapping detectors.

## Spread
Bright signals spread into the detectors they spill into, reducing resolution there. Avoid putting a dim marker in a detector that receives heavy spillover from a bright one; a spillover spreading matrix shows where this happens.

## Controls
- **Single-stain controls** for every fluorochrome, for compensation.
- **FMO controls** (fluorescence minus one) to set gates for dim or smeared markers.
- **Isotype controls** only for checking Fc binding, not for setting gates.
- **Unstained cells** for autofluorescence.
- A viability dye in every panel.

## Titration
Titrate every antibody on the cells you will stain. The best concentration gives the highest separation (staining index) between positive and negative, usually below the vendor's suggested amount.`
  },
  instrumentQc: {
    title: 'Instrument QC and Calibration',
    summary: 'Beads, laser alignment, fluidics, sensitivity tracking and warning signs.',
    body: `## Calibration beads
Run QC beads daily before samples. Hard-dyed beads with several intensities check that each detector sees the expected signal; the instrument's QC software records the voltages needed to reach target values. Rainbow beads with several peaks test linearity and resolution across the range.

## Laser alignment
A well-aligned laser gives tight bead peaks with low CV. A rising CV (for example above about 3% on bright beads) or a drop in intensity suggests misalignment or a failing laser.

## Fluidics
- Check the sheath level and filters; avoid bubbles.
- Clean with bleach and water after sticky samples.
- Look at the time plot: steps, gaps or drifts in signal show clogs or unstable flow.
- Keep the event rate steady and within the instrument's recommended range.

## Sensitivity tracking
Record detector voltages and bead intensities over time (Levey-Jennings charts). Drifts show ageing lasers or detectors before they affect data. Keep voltages fixed across a study, or standardise them to bead targets.

## When to worry
- Bead CVs rising or peaks broadening
- Target voltages climbing week after week
- Unusual events in the time plot
- Shifts in control samples between days`
  },
  mfiInterpretation: {
    title: 'MFI: Mean vs Median Fluorescence Intensity',
    summary: 'Mean, median and geometric mean, which to use, and the staining index.',
    body: `## Mean
The arithmetic mean of the values. Sensitive to outliers and skew: a few very bright events raise it.

## Median
The middle value: half the events are brighter, half dimmer. Robust to outliers and to negative compensated values, so it is the usual statistic for fluorescence.

## Geometric mean
The exponential of the mean of the logarithms. It suits log-normal data but cannot handle zero or negative values, which compensation produces; results then depend on how they are treated.

## Which to use
- **Median** for most fluorescence reports.
- **Mean** for linear data such as DNA content, or when averaging is meaningful.
- Avoid the geometric mean for compensated data near zero.

## Cautions
- MFI values depend on voltages, filters and instruments; compare them only within one setup, or convert to MESF or ABC units with calibration beads.
- Report the MFI of the gated population, never of the whole file.
- Transforms change the display, not the MFI of the raw values.

## Staining index
Staining index = (median of positive − median of negative) / (2 × SD of negative). It measures how well a marker separates from background, combining brightness and spread, and is useful for titration and panel design.`
  },
  percentPositive: {
    title: 'Percent Positive & Gate Setting',
    summary: 'Setting positive gates with FMO, isotype and biological controls, and reporting.',
    body: `## What percent positive means
The share of a parent population whose signal lies above a boundary. The number is only as good as the boundary, so the boundary needs a control.

## Controls for the boundary
- **FMO (fluorescence minus one)**: all stains except the one in question. It shows the spread of the other dyes into that detector and is the best control for dim or continuous markers.
- **Isotype controls**: an antibody of the same class without the target. They show Fc binding but differ from the real antibody in brightness, so do not use them to set gates.
- **Biological controls**: cells known to be negative (or unstimulated samples for activation markers) within the same tube, e.g. B cells for CD3.

Place the gate so that 0.5–1% or fewer of the control events fall inside.

## Pitfalls
- A boundary drawn by eye on a smeared population
- Different gates for samples from one experiment
- Too few events: 10 positive events out of 100,000 is a rough estimate
- Ignoring spillover spread, which raises the apparent background

## Reporting
Report the percentage with its parent gate and the event count, name the control that set the boundary, and keep the same gate for all samples compared.`
  }
};
