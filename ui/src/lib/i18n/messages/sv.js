import conversationExportTexts from '$lib/copilot/messages/export.sv.js';
import gating from '$lib/gates/messages/sv.js';
import embedding from '$lib/embedding/messages/sv.js';
import plotTexts from '$lib/figures/messages/sv.js';
import plotDrawingTexts from '$lib/plots/messages/sv.js';
import proliferationTexts from '$lib/proliferation/messages/sv.js';
import graphTexts from '$lib/graph/messages/sv.js';
import statsTexts from '$lib/stats/messages/sv.js';
import workspaceFiles from '$lib/workspace/messages/sv.js';
import startTexts from '$lib/start/messages/sv.js';
import correlationTexts from '$lib/correlation/messages/sv.js';
import doseResponseTexts from '$lib/doseResponse/messages/sv.js';
import aiTexts from '$lib/ai/messages/sv.js';
import px9Texts from '$lib/px9/messages/sv.js';
import copilotTexts from '$lib/copilot/messages/sv.js';
import tutorTexts from '$lib/tutor/messages/sv.js';
import aiPanelsTexts from '$lib/aiPanels/messages/sv.js';
import paletteTexts from '$lib/palette/messages/sv.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – professionell flödescytometrianalys',
    unsaved: {
      title: 'Osparade ändringar',
      message: 'Du har osparade ändringar. Vad vill du göra?',
      save: 'Spara',
      dontSave: 'Spara inte',
      cancel: 'Avbryt',
      beforeUpdate: 'Installationen av uppdateringen stänger Quarivent FCS. Vill du spara ditt arbete först?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Avbryt',
    close: 'Stäng',
    save: 'Spara',
    dontSave: 'Spara inte',
    yes: 'Ja',
    no: 'Nej',
    copy: 'Kopiera',
    copied: 'Kopierat',
    clear: 'Rensa',
    dismiss: 'Stäng',
    export: 'Exportera'
  },
  menu: {
    file: 'Arkiv',
    view: 'Visa',
    help: 'Hjälp',
    preferences: 'Inställningar…',
    quit: 'Avsluta',
    darkTheme: 'Mörkt tema',
    lightTheme: 'Ljust tema',
    showStatistics: 'Visa statistikpanelen',
    hideStatistics: 'Dölj statistikpanelen',
    checkForUpdates: 'Sök efter uppdateringar',
    version: 'Version {version}'
  },
  sidebar: {
    label: 'Filer och gates',
    files: 'Filer',
    gates: 'Gates',
    noFiles: 'Inga filer öppna',
    noGates: 'Inga gates definierade',
    fileCount: { zero: 'Inga filer', one: '{count} fil', other: '{count} filer' },
    gateCount: { zero: 'Inga gates', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Diagram',
    empty: 'Öppna en FCS-fil för att visa dess händelser.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistik',
    collapse: 'Fäll ihop statistikpanelen',
    expand: 'Fäll ut statistikpanelen',
    resetHeight: 'Återställ höjd',
    resetHeightTip: 'Återställ panelens höjd',
    resize: 'Ändra storlek på statistikpanelen',
    empty: 'Statistiken visas här när filer är öppna och gates är ritade.'
  },
  preferences: {
    title: 'Inställningar',
    language: 'Språk',
    systemLanguage: 'Systemspråk ({language})',
    useSystemLanguage: 'Använd systemspråket',
    theme: 'Tema',
    themeDark: 'Mörkt',
    themeLight: 'Ljust',
    themeSystem: 'System',
    plots: 'Diagram',
    maxEvents: 'Händelser per punktdiagram',
    histogramBins: 'Histogramklasser',
    workspace: 'Arbetsyta',
    autoSave: 'Spara automatiskt',
    autoSaveOff: 'Av',
    autoSaveSeconds: { one: 'Varje sekund', other: 'Var {count}:e sekund' },
    export: 'Bildexport',
    dpi: 'Upplösning',
    dpi72: '72 DPI (skärm)',
    dpi150: '150 DPI (utkast)',
    dpi300: '300 DPI (tryck)',
    background: 'Bakgrund',
    backgroundTransparent: 'Transparent',
    backgroundWhite: 'Vit',
    backgroundBlack: 'Svart',
    updates: 'Uppdateringar',
    autoCheckUpdates: 'Sök efter uppdateringar automatiskt',
    resetDefaults: 'Återställ standard'
  },
  language: {
    availableIn: 'Quarivent FCS finns nu på {language}.',
    changeAnyTime: 'Du kan när som helst byta språk under Inställningar.',
    keepEnglish: 'Behåll engelska',
    switchTo: 'Byt till {language}'
  },
  update: {
    downloading: 'Hämtar {version}',
    downloadingKeepWorking: 'Hämtar … – du kan fortsätta arbeta.',
    percentKeepWorking: '{percent} % – du kan fortsätta arbeta.',
    upToDateTitle: 'Du har den senaste versionen',
    upToDateBody: 'Ingen nyare version finns.',
    checkFailedTitle: 'Det gick inte att söka efter uppdateringar',
    downloadFailedTitle: 'Uppdateringen kunde inte hämtas',
    installFailedTitle: 'Uppdateringen kunde inte installeras',
    offlineHint: 'Det är väntat på en dator utan internetåtkomst.',
    installFailedHint: 'Inget har ändrats. Du kan försöka igen via Sök efter uppdateringar.',
    installingTitle: 'Installerar {version}',
    installingBody: 'Quarivent FCS stängs och startar om när installationen är klar.',
    readyTitle: 'Version {version} är redo att installeras',
    readyBody:
      'Den har hämtats och verifierats; inget är installerat ännu. Installationen stänger Quarivent FCS och startar om det – du blir först tillfrågad om osparat arbete ska sparas.',
    availableTitle: 'Version {version} finns tillgänglig',
    availableBody:
      'Uppdateringen är signerad av Quarivent och verifieras innan den installeras. Den hämtas i bakgrunden; du väljer när den installeras.',
    later: 'Senare',
    installAndRestart: 'Installera och starta om',
    notNow: 'Inte nu',
    download: 'Hämta'
  },
  dialog: {
    prompt: 'Ange ett värde'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Öppna FCS-filer…',
      title: 'Öppna FCS-filer',
      progress: 'Öppnar {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Inga filer öppna',
      deleteGroupTip: 'Ta bort grupp',
      dragHere: 'Dra prover hit',
      newGroupButton: '+ Ny grupp',
      newGroup: { title: 'Ny grupp', label: 'Gruppnamn', placeholder: 't.ex. Kontroller dag 0', create: 'Skapa' },
      selected: '{count} markerade',
      selectAll: 'Alla',
      selectAllTip: 'Markera alla',
      selectNone: 'Inga',
      selectNoneTip: 'Avmarkera',
      applyGates: 'Tillämpa gates',
      applyGatesTip: 'Utvärdera alla gates på de markerade filerna',
      applyingGates: 'Tillämpar…',
      applyComp: 'Tillämpa komp',
      applyCompTip: 'Tillämpa den aktiva filens kompensationsmatris på de markerade filerna och slå på kompensation för dem',
      applyCompSkipped: 'Inte tillämpad på {files}: matrisen nämner kanaler som filerna saknar.',
      close: 'Stäng',
      closeTip: 'Stäng markerade filer',
      cancelBatchTip: 'Avbryt batchåtgärden',
      cancelling: 'Avbryter…',
      confirmCloseTitle: 'Stäng filer',
      confirmClose: { one: 'Stänga {count} markerad fil?', other: 'Stänga {count} markerade filer?' },
      dropToUngroup: 'Släpp här för att ta ur gruppen',
      menu: {
        moveToGroup: 'Flytta till grupp',
        noGroups: 'Inga grupper ännu',
        newGroup: '+ Ny grupp…',
        removeFromGroup: 'Ta bort ur grupp'
      }
    },
    fileItem: {
      renameTip: 'Dubbelklicka för att byta namn',
      events: { one: '{n} händelse', other: '{n} händelser' },
      closeTip: 'Stäng fil',
      compOn: 'Komp',
      compOnTip: 'Kompensation är på för den här filen: dess diagram, antal, statistik och exporter använder dess matris.',
      compEdited: 'Komp*',
      compEditedTip:
        'Kompensation är på för den här filen med en matris som inte är dess egen insamlingsmatris: redigerad, importerad, beräknad eller tillämpad från en annan fil.',
      compMismatch: 'Komp ⚠',
      compMismatchTip:
        'Kompensation är på för den här filen, men matrisen nämner kanaler som filen saknar, så antal och statistik kan inte beräknas. Slå av kompensationen för filen eller tillämpa en matris som passar den.',
      compUnreadable: 'Ingen komp',
      compUnreadableTip: 'Filens spillovermatris kunde inte läsas: {reason}. Ingen kompensation tillämpas.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'kanalantalet ”{value}” är inte ett heltal',
        wrongEntryCount: 'den anger {n} kanaler, vilket kräver {expected} poster, men har {actual}',
        nonNumeric: 'koefficienten ”{value}” är inte ett tal',
        unknownChannel: 'kanalen ”{channel}” är ingen parameter i den här filen',
        duplicateChannel: 'kanalen ”{channel}” står med två gånger',
        legacyComp: 'den finns bara i det föråldrade nyckelordet $COMP, som inte stöds'
      },
      spilloverUnreadableFallback: 'Spillovermatrisen i den här filen ({keyword}) kunde inte läsas: {reason}. {other} används i stället.',
      spilloverUnreadable: 'Spillovermatrisen i den här filen ({keyword}) kunde inte läsas: {reason}. Ingen kompensation tillämpades.',
      legacyComp:
        'Den här filen lagrar sin kompensation bara i det föråldrade nyckelordet $COMP, som inte stöds. Ingen kompensation tillämpades.',
      keywordsDefaulted: 'Några parameternyckelord i filen saknas eller kan inte läsas, så standardvärden användes: {entries}.',
      keywordMissing: 'parameter {parameter} ({name}): {keyword} saknas, {used} används',
      keywordUnreadable: 'parameter {parameter} ({name}): {keyword} ”{value}” kan inte läsas, {used} används',
      multipleDataSets: 'Datamängder i filen: {count}. Endast den första läses; de övriga utelämnas.',
      nextDataUnreadable: 'Nyckelordet $NEXTDATA i datamängd {dataSet} (”{value}”) är inte ett heltal, så fler datamängder kan inte hittas. Endast den första datamängden läses.',
      nextDataPastEnd: 'Nyckelordet $NEXTDATA i datamängd {dataSet} (”{value}”) pekar förbi filens slut ({size} byte), så fler datamängder kan inte hittas. Endast den första datamängden läses.',
      nextDataInside: 'Nyckelordet $NEXTDATA i datamängd {dataSet} (”{value}”) pekar tillbaka in i samma datamängd, så fler datamängder kan inte hittas. Endast den första datamängden läses.',
      nextDataNoDataSet: 'Nyckelordet $NEXTDATA i datamängd {dataSet} (”{value}”) pekar på byte {offset}, där ingen datamängd kan läsas, så fler datamängder kan inte hittas. Endast den första datamängden läses.'
    },
    fileInfo: {
      file: 'Fil:',
      events: 'Händelser:',
      parameters: 'Parametrar:',
      edit: 'Redigera',
      editTip: 'Redigera parameternamn',
      keywords: 'Nyckelord',
      keywordsTip: 'Visa FCS-nyckelord/metadata',
      compensation: 'Komp:',
      compOn: 'PÅ',
      compOff: 'AV',
      sample: 'Prov:'
    },
    parameterEditor: {
      title: 'Redigera parameternamn',
      template: 'Mall: {name}',
      applyTemplate: 'Tillämpa mall…',
      saveAsTemplate: 'Spara som mall',
      templateName: 'Mallnamn',
      clearAll: 'Rensa alla',
      index: '#',
      detector: 'Detektor ($PnN)',
      marker: 'Markör ($PnS)',
      displayName: 'Visningsnamn',
      applyChanges: 'Tillämpa ändringar'
    },
    metadata: {
      title: 'FCS-nyckelord',
      loading: 'Läser in nyckelord…',
      count: { one: '{count} nyckelord', other: '{count} nyckelord' },
      filterPlaceholder: 'Filtrera nyckelord…',
      keyword: 'Nyckelord',
      value: 'Värde',
      showing: 'Visar {shown} av {total}',
      noMatch: 'Inga nyckelord matchar ”{filter}”'
    }
  },
  compensation: {
    panel: { title: 'Kompensation', show: 'Kompensation', showTip: 'Visa eller dölj kompensationspanelen' },
    fileFilters: { fcs: 'FCS-filer', matrix: 'Kompensationsmatris', all: 'Alla filer' },
    matrix: {
      on: 'Komp PÅ',
      off: 'Komp AV',
      toggleTitle: 'Slå av/på kompensation',
      singularTitle: 'Matrisen är singulär (inte inverterbar)',
      singular: 'Singulär matris',
      sliders: 'Reglage',
      slidersTitle: 'Växla reglagevy för finjustering',
      auto: 'Auto',
      autoTitle: 'Beräkna från enkelfärgade kontroller',
      export: 'Exportera',
      exportTitle: 'Exportera kompensationsmatrisen till CSV',
      import: 'Importera',
      importTitle: 'Importera kompensationsmatris från CSV',
      reset: 'Återställ',
      resetTitle: 'Återställ till enhetsmatrisen (ingen kompensation)',
      diagonalTitle: 'Diagonal (alltid 1,0)',
      cellTitle: 'Spillover {from} → {to}: klicka för att redigera',
      loading: 'Läser in kompensationsmatris...',
      noMatrix: 'Ingen kompensationsmatris hittades i den här filen.',
      calculateFromControls: 'Beräkna från kontroller',
      importFromFile: 'Importera från fil',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Tillämpa på alla öppna filer',
      title: 'Kopiera filens aktuella matris, med kompensation på, till varje öppen fil vars kanaler den passar',
      changed: 'Tillämpad på: {files}.',
      skipped: 'Överhoppade, matrisen nämner kanaler som filerna saknar: {files}.'
    },
    auto: {
      title: 'Autokompensation',
      modeSingleStain: 'Enkelfärgning',
      modeFmo: 'FMO-kontroller',
      singleStainControls: 'Enkelfärgade kontroller',
      addControls: '+ Lägg till kontroller',
      singleStainEmpty: 'Lägg till enkelfärgade kontroller som FCS-filer, en per fluorokrom',
      unstained: 'Ofärgad kontroll (valfri)',
      addUnstained: '+ Lägg till ofärgad kontroll',
      positivePercent: 'Positiva % (övre)',
      negativePercent: 'Negativa % (nedre)',
      calculating: 'Beräknar...',
      calculateSpillover: 'Beräkna spillovermatris',
      computedMatrix: 'Beräknad spillovermatris',
      diagnostics: 'Diagnostik',
      columns: {
        channel: 'Kanal',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'Pos MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Färgindex',
        median: 'Median',
        spread: 'Spridning (rSD)',
        gateBoundary: 'Gategräns',
        quality: 'Kvalitet'
      },
      applyToWorkspace: 'Tillämpa på arbetsytan',
      discard: 'Förkasta',
      fmoFiles: 'FMO-kontrollfiler',
      addFmo: '+ Lägg till FMO-kontroller',
      fmoHint: 'Varje FMO-rör innehåller alla fluorokromer UTOM ett. Välj den saknade kanalen för varje fil.',
      fmoEmpty: 'Lägg till FMO-kontroller som FCS-filer, en per saknad fluorokrom',
      missing: 'Saknas:',
      calculateFmo: 'Beräkna FMO-trösklar',
      fmoResults: 'FMO-trösklar',
      quality: { tight: 'Snäv', moderate: 'Måttlig', wide: 'Bred' },
      clearResults: 'Rensa resultat',
      remove: 'Ta bort'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Okänt fel.',
    command: {
      invalidArgs: 'Ogiltigt argument `{key}` för kommandot `{command}`: {reason}',
      notFound: 'Kommandot {command} hittades inte'
    },
    workspace: {
      loadFailed: 'Det gick inte att läsa in arbetsytan: {detail}',
      writeTempFailed: 'Det gick inte att skriva den tillfälliga arbetsytefilen: {detail}',
      finalizeFailed: 'Det gick inte att slutföra sparandet av arbetsytan: {detail}'
    },
    file: {
      outputNotAbsolute: 'Utdatasökvägen måste vara absolut: {path}',
      parentMissing: 'Överordnad mapp finns inte: {path}',
      outputIsSource: 'Utdatasökvägen är FCS-filen som exporteras: {path}; välj ett annat filnamn',
      createFailed: 'Det gick inte att skapa filen: {detail}',
      writeFailed: 'Det gick inte att skriva: {detail}',
      writeCsvFailed: 'Det gick inte att skriva CSV: {detail}',
      templateExtension: 'Gatemallar har filändelsen .{ext}: {path}',
      templateTooLarge: '{path} är för stor för att vara en gatemall.',
      couldNotRead: 'Det gick inte att läsa {path}: {detail}',
      couldNotWrite: 'Det gick inte att skriva {path}: {detail}'
    },
    compensation: {
      autoFailed: 'Autokompensationen misslyckades: {reason}',
      noSingleStain: 'Inga enkelfärgade kontroller angivna',
      noDetectors: 'Inga detektorkanaler angivna',
      noFmo: 'Inga FMO-kontroller angivna',
      fmoFailed: 'Beräkningen av FMO-trösklar misslyckades: {reason}'
    },
    gatingml: {
      version15: 'Detta är ett Gating-ML 1.5-dokument, som inte läses; endast Gating-ML 2.0-dokument läses.'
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
