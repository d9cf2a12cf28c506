// Texts of the proliferation dialog (Czech).
export default {
  title: 'Analýza proliferace',
  close: 'Zavřít',
  open: 'Proliferace',
  openTip: 'Generace při ředění barviva a indexy proliferace',
  menu: 'Analýza proliferace…',
  dyeParameter: 'Parametr barviva',
  dyeHint: 'Vyberte kanál CFSE, CellTrace nebo podobného barviva',
  gate: 'Gate (volitelný)',
  allEvents: 'Všechny události',
  maxGenerations: 'Max. generací',
  run: 'Spustit analýzu',
  running: 'Analyzuje se…',
  gateNotFound: 'Vybraný gate nebyl nalezen.',
  metricsTitle: 'Ukazatele proliferace',
  totalEvents: 'Události celkem:',
  unassigned: 'V žádné generaci (slabší než gen. {last}): {events} událostí ({percent})',
  raise: 'Zvyšte Max. generací, aby byly zahrnuty.',
  empty: 'Vyberte parametr barviva a spusťte analýzu',
  chartTitle: 'Rozdělení do generací',
  gen: 'Gen. {n}',
  columns: {
    gen: 'Gen.',
    events: 'Události',
    percent: '%',
    peak: 'Vrchol',
    mean: 'Průměr MFI',
    sd: 'SD',
    precursors: 'Prekurzory'
  },
  metrics: {
    division_index: {
      label: 'Index dělení:',
      tip: 'Průměrný počet dělení všech původních buněk včetně nerozdělených. Σ i·Pᵢ / Σ Pᵢ, kde Pᵢ = Nᵢ / 2ⁱ je počet původních buněk za Nᵢ událostmi generace i.'
    },
    proliferation_index: {
      label: 'Index proliferace:',
      tip: 'Průměrný počet dělení původních buněk, které se rozdělily alespoň jednou. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% rozdělených:',
      tip: 'Procento původních buněk, které se rozdělily alespoň jednou (frekvence prekurzorů). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Index expanze:',
      tip: 'Násobek expanze celé kultury: současné buňky na jednu původní buňku. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Index replikace:',
      tip: 'Násobek expanze jen odpovídajících buněk: rozdělené buňky na jednu původní buňku, která se rozdělila. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Prekurzorové buňky:',
      tip: 'Odhadovaný počet původních buněk: události každé generace dělené 2 na číslo generace, sečtené. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Poměr vrcholů:',
      tip: 'Proložená intenzita barviva každé generace vůči předchozí, nad autofluorescencí. 0,5 znamená, že se barvivo při každém dělení přesně rozpůlí.'
    }
  }
};
