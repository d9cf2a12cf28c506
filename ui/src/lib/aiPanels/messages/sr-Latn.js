// Texts of the AI analysis dialogs (Serbian, Latin script).
export default {
  shared: {
    close: 'Zatvori',
    noFileOpenFirst: 'Nije učitana datoteka. Prvo otvorite FCS datoteku.',
    dataAnalysisSteps: { one: '{count} korak analize podataka', few: '{count} koraka analize podataka', other: '{count} koraka analize podataka' },
    copy: 'Kopiraj',
    copied: 'Kopirano!',
    events: { one: '{n} događaj', few: '{n} događaja', other: '{n} događaja' },
    parameters: { one: '{count} parametar', few: '{count} parametra', other: '{count} parametara' },
    params: { one: '{count} param.', few: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} gejt', few: '{count} gejta', other: '{count} gejtova' },
    noFile: 'Nije učitana datoteka. Prvo otvorite FCS datoteku.',
    noProvider: 'Nije podešen AI dobavljač.',
    configureFirst: 'Prvo podesite AI dobavljača u podešavanjima.',
    gateTypes: {
      rectangle: 'Pravougaonik',
      polygon: 'Poligon',
      ellipse: 'Elipsa',
      quadrant: 'Kvadrant',
      range: 'Opseg',
      boolean: 'Bulov',
      label: 'Oznaka'
    }
  },
  gating: {
    title: 'Gejtovanje uz pomoć AI',
    orDescribe: 'Ili opišite šta želite i prepustite asistentu da koristi alate:',
    instructionPlaceholder:
      "Opišite gejtove koje želite (npr. 'Gejtuj populaciju limfocita' ili 'Predloži strategiju gejtovanja za panel T ćelija')…",
    suggestGates: 'Predloži gejtove',
    analyzingData: 'Analiziraju se podaci…',
    quickActions: 'Brze radnje:',
    presets: {
      tCellStrategy: 'Predloži standardnu strategiju gejtovanja za imunofenotipizaciju T ćelija',
      lymphocyteScatter: 'Napravi scatter gejt za limfocite',
      cd3cd4: 'Gejtuj populaciju CD3+ CD4+',
      singlets: 'Postavi gejtove za diskriminaciju singleta',
      viability: 'Napravi gejt vijabilnosti za isključivanje mrtvih ćelija'
    },
    namePopulations: 'Imenuj populacije uz AI',
    analyzingPopulations: 'Analiziraju se populacije…',
    namePopulationsHint: {
      one: 'AI će predložiti biološki smislen naziv za vaš {count} gejt',
      few: 'AI će predložiti biološki smislene nazive za vaša {count} gejta',
      other: 'AI će predložiti biološki smislene nazive za vaših {count} gejtova'
    },
    analyzingDistributions: 'AI analizira raspodele vaših podataka…',
    gatesSuggested: { one: 'Predložen je {count} gejt', few: 'Predložena su {count} gejta', other: 'Predloženo je {count} gejtova' },
    applyAll: 'Primeni sve',
    apply: 'Primeni',
    applied: 'Primenjeno',
    applyParentFirst: 'Prvo primenite njegov roditeljski gejt „{parent}“.',
    noStructuredSuggestions: 'Nisu vraćeni strukturisani predlozi gejtova. AI je iznad dao smernice.',
    withheld: {
      one: '{count} predloženi gejt je zadržan jer nije prošao provere aplikacije:',
      few: '{count} predložena gejta su zadržana jer nisu prošla provere aplikacije:',
      other: '{count} predloženih gejtova je zadržano jer nisu prošli provere aplikacije:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'njegov roditeljski gejt je zadržan ili nije pronađen',
      marker: 'njegov naziv navodi marker koji ne nose ni njegovi kanali ni njegovi roditeljski gejtovi',
      singlet: 'ne leži na dijagonali singleta ove datoteke',
      geometry: 'njegov oblik ili koordinate ne mogu da obuhvate nijedan događaj u ovoj datoteci',
      unverifiable: 'datoteka nije mogla da se pročita radi provere'
    },
    newQuery: 'Novi upit',
    populationNames: 'Nazivi populacija',
    applying: 'Primenjuje se „{name}“…',
    evaluating: 'Procenjuju se gejtovi…',
    unsupportedGateType: 'Nepodržan tip gejta: {type}',
    createGateFailed: 'Pravljenje gejta nije uspelo: {error}',
    notConfigured: 'Nije podešen AI dobavljač.',
    providerNotReady: 'Aktivni dobavljač nije ispravno podešen',
    notConfiguredHint: 'Podesite dobavljača u AI podešavanjima da biste koristili gejtovanje uz pomoć AI.'
  },
  report: {
    title: 'Generator AI izveštaja',
    palette: 'Napravi AI izveštaj',
    noFileTitle: 'Nije učitana datoteka',
    noFileText: 'Otvorite FCS datoteku da biste napravili izveštaj.',
    noProvider: 'Nije podešen AI dobavljač. Podesite dobavljača u AI podešavanjima.',
    reportType: 'Tip izveštaja',
    types: {
      full: { label: 'Potpuna analiza', description: 'Sveobuhvatan izveštaj sa svim odeljcima' },
      statistics: { label: 'Statistika populacija', description: 'Detaljna statistika svih gejtovanih populacija' },
      qc: { label: 'QC sažetak', description: 'Procena kontrole kvaliteta i napomene' },
      summary: { label: 'Kratak sažetak', description: 'Kratak pregled glavnih nalaza' },
      references: { label: 'Literatura i reference', description: 'Relevantni radovi, OMIP paneli i protokoli' }
    },
    focus: 'Dodatni fokus (opciono)',
    focusPlaceholder: 'npr. Fokus na subpopulacije T ćelija, Poređenje sa očekivanim opsezima…',
    file: 'Datoteka: {name}',
    generate: 'Napravi izveštaj',
    configure: 'Podesite AI dobavljača u podešavanjima da biste pravili izveštaje.',
    busy: 'Pravi se izveštaj – analiziraju se vaši podaci…',
    download: 'Preuzmi .md',
    newReport: 'Novi izveštaj',
    steps: { one: '{count} korak analize podataka', few: '{count} koraka analize podataka', other: '{count} koraka analize podataka' },
    exportWhat: 'Izvoz izveštaja',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Provera kvaliteta podataka',
    palette: 'Proveri kvalitet podataka',
    fullCheck: 'Potpuna AI provera',
    noFile: 'Nije učitana datoteka. Otvorite FCS datoteku da biste proverili kvalitet podataka.',
    heading: 'Provera kvaliteta uz AI',
    intro: 'Traži debris, dublete, mrtve ćelije, zasićenje, neobične populacije i artefakte instrumenta u {file}.',
    run: 'Proveri moje podatke',
    busy: 'Vaši podaci se pregledaju zbog problema sa kvalitetom…',
    runAgain: 'Pokreni ponovo',
    steps: { one: 'Izvršena je {count} provera podataka', few: 'Izvršene su {count} provere podataka', other: 'Izvršeno je {count} provera podataka' }
  },
  batch: {
    title: 'Grupni uvidi',
    palette: 'Grupni uvidi',
    tooFew: 'Učitajte najmanje 2 FCS datoteke da biste koristili grupne uvide.',
    loaded: {
      one: 'Trenutno je učitana {count} datoteka.',
      few: 'Trenutno su učitane {count} datoteke.',
      other: 'Trenutno je učitano {count} datoteka.'
    },
    heading: 'Izaberite datoteke za poređenje',
    selectAll: 'Izaberi sve',
    clear: 'Obriši',
    selected: { one: 'Izabrana je {count} datoteka', few: 'Izabrane su {count} datoteke', other: 'Izabrano je {count} datoteka' },
    selectTwo: '– izaberite najmanje 2',
    run: 'Analiziraj grupu',
    busy: { one: 'Poredi se {count} datoteka…', few: 'Porede se {count} datoteke…', other: 'Poredi se {count} datoteka…' },
    newAnalysis: 'Nova analiza',
    steps: { one: '{count} korak analize', few: '{count} koraka analize', other: '{count} koraka analize' }
  },
  gateReview: {
    title: 'Pregled gejta',
    button: 'AI pregled gejta',
    notFound: 'Gejt nije pronađen.',
    noFile: 'Nije učitana datoteka. Otvorite FCS datoteku da biste pregledali ovaj gejt.',
    heading: 'AI pregled gejta',
    intro: 'Pregleda {name} ({type}) u pogledu tačnosti postavljanja, razdvajanja populacija, broja događaja i uobičajenih problema gejtovanja.',
    ofTotal: '{pct}% od ukupno',
    ofParent: '{pct}% od roditelja',
    run: 'Pregledaj gejt',
    busy: 'Pregledaju se položaj gejta i statistika…',
    runAgain: 'Pokreni ponovo',
    steps: { one: 'Izvršen je {count} korak analize', few: 'Izvršena su {count} koraka analize', other: 'Izvršeno je {count} koraka analize' }
  }
};
