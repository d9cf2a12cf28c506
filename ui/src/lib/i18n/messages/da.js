import conversationExportTexts from '$lib/copilot/messages/export.da.js';
import gating from '$lib/gates/messages/da.js';
import embedding from '$lib/embedding/messages/da.js';
import plotTexts from '$lib/figures/messages/da.js';
import plotDrawingTexts from '$lib/plots/messages/da.js';
import proliferationTexts from '$lib/proliferation/messages/da.js';
import graphTexts from '$lib/graph/messages/da.js';
import statsTexts from '$lib/stats/messages/da.js';
import workspaceFiles from '$lib/workspace/messages/da.js';
import startTexts from '$lib/start/messages/da.js';
import correlationTexts from '$lib/correlation/messages/da.js';
import doseResponseTexts from '$lib/doseResponse/messages/da.js';
import aiTexts from '$lib/ai/messages/da.js';
import px9Texts from '$lib/px9/messages/da.js';
import copilotTexts from '$lib/copilot/messages/da.js';
import tutorTexts from '$lib/tutor/messages/da.js';
import aiPanelsTexts from '$lib/aiPanels/messages/da.js';
import paletteTexts from '$lib/palette/messages/da.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – professionel flowcytometrianalyse',
    unsaved: {
      title: 'Ikke-gemte ændringer',
      message: 'Du har ikke-gemte ændringer. Hvad vil du gøre?',
      save: 'Gem',
      dontSave: 'Gem ikke',
      cancel: 'Annuller',
      beforeUpdate: 'Installationen af opdateringen lukker Quarivent FCS. Vil du gemme dit arbejde først?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Annuller',
    close: 'Luk',
    save: 'Gem',
    dontSave: 'Gem ikke',
    yes: 'Ja',
    no: 'Nej',
    copy: 'Kopiér',
    copied: 'Kopieret',
    clear: 'Ryd',
    dismiss: 'Luk',
    export: 'Eksportér'
  },
  menu: {
    file: 'Filer',
    view: 'Vis',
    help: 'Hjælp',
    preferences: 'Indstillinger…',
    quit: 'Afslut',
    darkTheme: 'Mørkt tema',
    lightTheme: 'Lyst tema',
    showStatistics: 'Vis statistikpanelet',
    hideStatistics: 'Skjul statistikpanelet',
    checkForUpdates: 'Søg efter opdateringer',
    version: 'Version {version}'
  },
  sidebar: {
    label: 'Filer og gates',
    files: 'Filer',
    gates: 'Gates',
    noFiles: 'Ingen åbne filer',
    noGates: 'Ingen gates defineret',
    fileCount: { zero: 'Ingen filer', one: '{count} fil', other: '{count} filer' },
    gateCount: { zero: 'Ingen gates', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Plots',
    empty: 'Åbn en FCS-fil for at plotte dens events.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistik',
    collapse: 'Fold statistikpanelet sammen',
    expand: 'Fold statistikpanelet ud',
    resetHeight: 'Nulstil højde',
    resetHeightTip: 'Nulstil panelets højde',
    resize: 'Tilpas statistikpanelets størrelse',
    empty: 'Statistikken vises her, når der er åbne filer og tegnede gates.'
  },
  preferences: {
    title: 'Indstillinger',
    language: 'Sprog',
    systemLanguage: 'Systemsprog ({language})',
    useSystemLanguage: 'Brug systemsproget',
    theme: 'Tema',
    themeDark: 'Mørkt',
    themeLight: 'Lyst',
    themeSystem: 'System',
    plots: 'Plots',
    maxEvents: 'Events pr. dot plot',
    histogramBins: 'Histogramklasser',
    workspace: 'Arbejdsområde',
    autoSave: 'Gem automatisk',
    autoSaveOff: 'Fra',
    autoSaveSeconds: { one: 'Hvert sekund', other: 'Hvert {count}. sekund' },
    export: 'Billedeksport',
    dpi: 'Opløsning',
    dpi72: '72 DPI (skærm)',
    dpi150: '150 DPI (kladde)',
    dpi300: '300 DPI (tryk)',
    background: 'Baggrund',
    backgroundTransparent: 'Gennemsigtig',
    backgroundWhite: 'Hvid',
    backgroundBlack: 'Sort',
    updates: 'Opdateringer',
    autoCheckUpdates: 'Søg automatisk efter opdateringer',
    resetDefaults: 'Gendan standarder'
  },
  language: {
    availableIn: 'Quarivent FCS findes nu på {language}.',
    changeAnyTime: 'Du kan til enhver tid skifte sprog under Indstillinger.',
    keepEnglish: 'Behold engelsk',
    switchTo: 'Skift til {language}'
  },
  update: {
    downloading: 'Henter {version}',
    downloadingKeepWorking: 'Henter … – du kan arbejde videre.',
    percentKeepWorking: '{percent} % – du kan arbejde videre.',
    upToDateTitle: 'Du har den nyeste version',
    upToDateBody: 'Der findes ingen nyere version.',
    checkFailedTitle: 'Der kunne ikke søges efter opdateringer',
    downloadFailedTitle: 'Opdateringen kunne ikke hentes',
    installFailedTitle: 'Opdateringen kunne ikke installeres',
    offlineHint: 'Det er forventeligt på en computer uden internetadgang.',
    installFailedHint: 'Intet er ændret. Du kan prøve igen via Søg efter opdateringer.',
    installingTitle: 'Installerer {version}',
    installingBody: 'Quarivent FCS lukkes og genstartes, når installationen er færdig.',
    readyTitle: 'Version {version} er klar til installation',
    readyBody:
      'Den er hentet og verificeret; intet er installeret endnu. Installationen lukker Quarivent FCS og genstarter det – du bliver først spurgt, om ikke-gemt arbejde skal gemmes.',
    availableTitle: 'Version {version} er tilgængelig',
    availableBody:
      'Opdateringen er signeret af Quarivent og verificeres, før den installeres. Den hentes i baggrunden; du vælger, hvornår den installeres.',
    later: 'Senere',
    installAndRestart: 'Installér og genstart',
    notNow: 'Ikke nu',
    download: 'Hent'
  },
  dialog: {
    prompt: 'Indtast en værdi'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Åbn FCS-filer…',
      title: 'Åbn FCS-filer',
      progress: 'Åbner {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Ingen åbne filer',
      deleteGroupTip: 'Slet gruppe',
      dragHere: 'Træk prøver hertil',
      newGroupButton: '+ Ny gruppe',
      newGroup: { title: 'Ny gruppe', label: 'Gruppenavn', placeholder: 'f.eks. Kontroller dag 0', create: 'Opret' },
      selected: '{count} valgt',
      selectAll: 'Alle',
      selectAllTip: 'Vælg alle',
      selectNone: 'Ingen',
      selectNoneTip: 'Ryd markering',
      applyGates: 'Anvend gates',
      applyGatesTip: 'Evaluér alle gates på de valgte filer',
      applyingGates: 'Anvender…',
      applyComp: 'Anvend komp',
      applyCompTip: 'Anvend den aktive fils kompensationsmatrix på de valgte filer, og slå kompensation til for dem',
      applyCompSkipped: 'Ikke anvendt på {files}: matricen nævner kanaler, som filerne ikke har.',
      close: 'Luk',
      closeTip: 'Luk valgte filer',
      cancelBatchTip: 'Annuller batchhandlingen',
      cancelling: 'Annullerer…',
      confirmCloseTitle: 'Luk filer',
      confirmClose: { one: 'Luk {count} valgt fil?', other: 'Luk {count} valgte filer?' },
      dropToUngroup: 'Slip her for at fjerne fra gruppen',
      menu: {
        moveToGroup: 'Flyt til gruppe',
        noGroups: 'Ingen grupper endnu',
        newGroup: '+ Ny gruppe…',
        removeFromGroup: 'Fjern fra gruppe'
      }
    },
    fileItem: {
      renameTip: 'Dobbeltklik for at omdøbe',
      events: { one: '{n} event', other: '{n} events' },
      closeTip: 'Luk fil',
      compOn: 'Komp',
      compOnTip: 'Kompensation er slået til for denne fil: dens plots, tællinger, statistik og eksporter bruger dens matrix.',
      compEdited: 'Komp*',
      compEditedTip:
        'Kompensation er slået til for denne fil med en matrix, som ikke er dens egen opsamlingsmatrix: redigeret, importeret, beregnet eller overført fra en anden fil.',
      compMismatch: 'Komp ⚠',
      compMismatchTip:
        'Kompensation er slået til for denne fil, men dens matrix nævner kanaler, som filen ikke har, så tællinger og statistik kan ikke beregnes. Slå kompensation fra for filen, eller anvend en matrix, der passer til den.',
      compUnreadable: 'Ingen komp',
      compUnreadableTip: 'Filens spillover-matrix kunne ikke læses: {reason}. Der kompenseres ikke.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'kanalantallet »{value}« er ikke et heltal',
        wrongEntryCount: 'den angiver {n} kanaler, hvilket kræver {expected} elementer, men har {actual}',
        nonNumeric: 'koefficienten »{value}« er ikke et tal',
        unknownChannel: 'kanalen »{channel}« er ikke en parameter i denne fil',
        duplicateChannel: 'kanalen »{channel}« er angivet to gange',
        legacyComp: 'den findes kun i det forældede nøgleord $COMP, som ikke understøttes'
      },
      spilloverUnreadableFallback: 'Spillover-matricen i denne fil ({keyword}) kunne ikke læses: {reason}. {other} bruges i stedet.',
      spilloverUnreadable: 'Spillover-matricen i denne fil ({keyword}) kunne ikke læses: {reason}. Der blev ikke kompenseret.',
      legacyComp:
        'Denne fil gemmer kun sin kompensation i det forældede nøgleord $COMP, som ikke understøttes. Der blev ikke kompenseret.',
      keywordsDefaulted: 'Nogle parameternøgleord i filen mangler eller kan ikke læses, så der blev brugt standardværdier: {entries}.',
      keywordMissing: 'parameter {parameter} ({name}): {keyword} mangler, {used} bruges',
      keywordUnreadable: 'parameter {parameter} ({name}): {keyword} »{value}« kan ikke læses, {used} bruges',
      multipleDataSets: 'Datasæt i filen: {count}. Kun det første læses; de øvrige udelades.',
      nextDataUnreadable: 'Nøgleordet $NEXTDATA i datasæt {dataSet} (»{value}«) er ikke et heltal, så flere datasæt kan ikke findes. Kun det første datasæt læses.',
      nextDataPastEnd: 'Nøgleordet $NEXTDATA i datasæt {dataSet} (»{value}«) peger forbi filens slutning ({size} byte), så flere datasæt kan ikke findes. Kun det første datasæt læses.',
      nextDataInside: 'Nøgleordet $NEXTDATA i datasæt {dataSet} (»{value}«) peger tilbage ind i samme datasæt, så flere datasæt kan ikke findes. Kun det første datasæt læses.',
      nextDataNoDataSet: 'Nøgleordet $NEXTDATA i datasæt {dataSet} (»{value}«) peger på byte {offset}, hvor intet datasæt kan læses, så flere datasæt kan ikke findes. Kun det første datasæt læses.'
    },
    fileInfo: {
      file: 'Fil:',
      events: 'Events:',
      parameters: 'Parametre:',
      edit: 'Redigér',
      editTip: 'Redigér parameternavne',
      keywords: 'Nøgleord',
      keywordsTip: 'Vis FCS-nøgleord/metadata',
      compensation: 'Komp:',
      compOn: 'TIL',
      compOff: 'FRA',
      sample: 'Prøve:'
    },
    parameterEditor: {
      title: 'Redigér parameternavne',
      template: 'Skabelon: {name}',
      applyTemplate: 'Anvend skabelon…',
      saveAsTemplate: 'Gem som skabelon',
      templateName: 'Skabelonnavn',
      clearAll: 'Ryd alle',
      index: '#',
      detector: 'Detektor ($PnN)',
      marker: 'Markør ($PnS)',
      displayName: 'Visningsnavn',
      applyChanges: 'Anvend ændringer'
    },
    metadata: {
      title: 'FCS-nøgleord',
      loading: 'Indlæser nøgleord…',
      count: { one: '{count} nøgleord', other: '{count} nøgleord' },
      filterPlaceholder: 'Filtrér nøgleord…',
      keyword: 'Nøgleord',
      value: 'Værdi',
      showing: 'Viser {shown} af {total}',
      noMatch: 'Ingen nøgleord matcher »{filter}«'
    }
  },
  compensation: {
    panel: { title: 'Kompensation', show: 'Kompensation', showTip: 'Vis eller skjul kompensationspanelet' },
    fileFilters: { fcs: 'FCS-filer', matrix: 'Kompensationsmatrix', all: 'Alle filer' },
    matrix: {
      on: 'Komp TIL',
      off: 'Komp FRA',
      toggleTitle: 'Slå kompensation til/fra',
      singularTitle: 'Matricen er singulær (ikke invertibel)',
      singular: 'Singulær matrix',
      sliders: 'Skydere',
      slidersTitle: 'Skift til skydervisning for finjustering',
      auto: 'Auto',
      autoTitle: 'Beregn fra single-stain-kontroller',
      export: 'Eksportér',
      exportTitle: 'Eksportér kompensationsmatricen til CSV',
      import: 'Importér',
      importTitle: 'Importér kompensationsmatrix fra CSV',
      reset: 'Nulstil',
      resetTitle: 'Nulstil til enhedsmatricen (ingen kompensation)',
      diagonalTitle: 'Diagonal (altid 1,0)',
      cellTitle: 'Spillover {from} → {to}: klik for at redigere',
      loading: 'Indlæser kompensationsmatrix...',
      noMatrix: 'Der blev ikke fundet nogen kompensationsmatrix i denne fil.',
      calculateFromControls: 'Beregn fra kontroller',
      importFromFile: 'Importér fra fil',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Anvend på alle åbne filer',
      title: 'Kopiér filens aktuelle matrix, med kompensation slået til, til hver åben fil, hvis kanaler den passer til',
      changed: 'Anvendt på: {files}.',
      skipped: 'Sprunget over, matricen nævner kanaler, som disse filer ikke har: {files}.'
    },
    auto: {
      title: 'Autokompensation',
      modeSingleStain: 'Single-stain',
      modeFmo: 'FMO-kontroller',
      singleStainControls: 'Single-stain-kontroller',
      addControls: '+ Tilføj kontroller',
      singleStainEmpty: 'Tilføj single-stain-kontroller som FCS-filer, én pr. fluorokrom',
      unstained: 'Ufarvet kontrol (valgfri)',
      addUnstained: '+ Tilføj ufarvet kontrol',
      positivePercent: 'Positive % (øverst)',
      negativePercent: 'Negative % (nederst)',
      calculating: 'Beregner...',
      calculateSpillover: 'Beregn spillover-matrix',
      computedMatrix: 'Beregnet spillover-matrix',
      diagnostics: 'Diagnostik',
      columns: {
        channel: 'Kanal',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'Pos MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Farveindeks',
        median: 'Median',
        spread: 'Spredning (rSD)',
        gateBoundary: 'Gate-grænse',
        quality: 'Kvalitet'
      },
      applyToWorkspace: 'Anvend på arbejdsområdet',
      discard: 'Kassér',
      fmoFiles: 'FMO-kontrolfiler',
      addFmo: '+ Tilføj FMO-kontroller',
      fmoHint: 'Hvert FMO-rør indeholder alle fluorokromer UNDTAGEN ét. Vælg den manglende kanal for hver fil.',
      fmoEmpty: 'Tilføj FMO-kontroller som FCS-filer, én pr. manglende fluorokrom',
      missing: 'Mangler:',
      calculateFmo: 'Beregn FMO-tærskler',
      fmoResults: 'FMO-tærskler',
      quality: { tight: 'Snæver', moderate: 'Moderat', wide: 'Bred' },
      clearResults: 'Ryd resultater',
      remove: 'Fjern'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Ukendt fejl.',
    command: {
      invalidArgs: 'Ugyldigt argument `{key}` til kommandoen `{command}`: {reason}',
      notFound: 'Kommandoen {command} blev ikke fundet'
    },
    workspace: {
      loadFailed: 'Arbejdsområdet kunne ikke indlæses: {detail}',
      writeTempFailed: 'Den midlertidige arbejdsområdefil kunne ikke skrives: {detail}',
      finalizeFailed: 'Gemningen af arbejdsområdet kunne ikke afsluttes: {detail}'
    },
    file: {
      outputNotAbsolute: 'Outputstien skal være absolut: {path}',
      parentMissing: 'Den overordnede mappe findes ikke: {path}',
      outputIsSource: 'Outputstien er den FCS-fil, der eksporteres: {path}; vælg et andet filnavn',
      createFailed: 'Filen kunne ikke oprettes: {detail}',
      writeFailed: 'Skrivning mislykkedes: {detail}',
      writeCsvFailed: 'CSV kunne ikke skrives: {detail}',
      templateExtension: 'Gate-skabeloner har filtypen .{ext}: {path}',
      templateTooLarge: '{path} er for stor til at være en gate-skabelon.',
      couldNotRead: '{path} kunne ikke læses: {detail}',
      couldNotWrite: '{path} kunne ikke skrives: {detail}'
    },
    compensation: {
      autoFailed: 'Autokompensationen mislykkedes: {reason}',
      noSingleStain: 'Ingen single-stain-kontroller angivet',
      noDetectors: 'Ingen detektorkanaler angivet',
      noFmo: 'Ingen FMO-kontroller angivet',
      fmoFailed: 'Beregningen af FMO-tærskler mislykkedes: {reason}'
    },
    gatingml: {
      version15: 'Dette er et Gating-ML 1.5-dokument, som ikke læses; kun Gating-ML 2.0-dokumenter læses.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
