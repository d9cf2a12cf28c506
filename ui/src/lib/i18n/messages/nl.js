// Nederlands: dezelfde sleutels als de Engelse tabel.
import conversationExportTexts from '$lib/copilot/messages/export.nl.js';
import gating from '$lib/gates/messages/nl.js';
import embedding from '$lib/embedding/messages/nl.js';
import plotTexts from '$lib/figures/messages/nl.js';
import plotDrawingTexts from '$lib/plots/messages/nl.js';
import proliferationTexts from '$lib/proliferation/messages/nl.js';
import graphTexts from '$lib/graph/messages/nl.js';
import statsTexts from '$lib/stats/messages/nl.js';
import workspaceFiles from '$lib/workspace/messages/nl.js';
import startTexts from '$lib/start/messages/nl.js';
import correlationTexts from '$lib/correlation/messages/nl.js';
import doseResponseTexts from '$lib/doseResponse/messages/nl.js';
import aiTexts from '$lib/ai/messages/nl.js';
import px9Texts from '$lib/px9/messages/nl.js';
import copilotTexts from '$lib/copilot/messages/nl.js';
import tutorTexts from '$lib/tutor/messages/nl.js';
import aiPanelsTexts from '$lib/aiPanels/messages/nl.js';
import paletteTexts from '$lib/palette/messages/nl.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - Professionele flowcytometrie-analyse',
    unsaved: {
      title: 'Niet-opgeslagen wijzigingen',
      message: 'U hebt niet-opgeslagen wijzigingen. Wat wilt u doen?',
      save: 'Opslaan',
      dontSave: 'Niet opslaan',
      cancel: 'Annuleren',
      beforeUpdate: 'Het installeren van de update sluit Quarivent FCS. Eerst uw werk opslaan?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Annuleren',
    close: 'Sluiten',
    save: 'Opslaan',
    dontSave: 'Niet opslaan',
    yes: 'Ja',
    no: 'Nee',
    copy: 'Kopiëren',
    copied: 'Gekopieerd',
    clear: 'Wissen',
    dismiss: 'Verbergen',
    export: 'Exporteren'
  },
  menu: {
    file: 'Bestand',
    view: 'Beeld',
    help: 'Help',
    preferences: 'Voorkeuren…',
    quit: 'Afsluiten',
    darkTheme: 'Donker thema',
    lightTheme: 'Licht thema',
    showStatistics: 'Statistiekpaneel tonen',
    hideStatistics: 'Statistiekpaneel verbergen',
    checkForUpdates: 'Controleren op updates',
    version: 'Versie {version}'
  },
  sidebar: {
    label: 'Bestanden en gates',
    files: 'Bestanden',
    gates: 'Gates',
    noFiles: 'Geen bestanden geopend',
    noGates: 'Geen gates gedefinieerd',
    fileCount: { zero: 'Geen bestanden', one: '{count} bestand', other: '{count} bestanden' },
    gateCount: { zero: 'Geen gates', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Plots',
    empty: 'Open een FCS-bestand om de events te plotten.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistieken',
    collapse: 'Statistiekpaneel inklappen',
    expand: 'Statistiekpaneel uitklappen',
    resetHeight: 'Hoogte herstellen',
    resetHeightTip: 'Paneelhoogte herstellen',
    resize: 'Grootte van statistiekpaneel wijzigen',
    empty: 'Statistieken verschijnen hier zodra er bestanden geopend en gates getekend zijn.'
  },
  preferences: {
    title: 'Voorkeuren',
    language: 'Taal',
    systemLanguage: 'Systeemtaal ({language})',
    useSystemLanguage: 'Systeemtaal gebruiken',
    theme: 'Thema',
    themeDark: 'Donker',
    themeLight: 'Licht',
    themeSystem: 'Systeem',
    plots: 'Plots',
    maxEvents: 'Events per dotplot',
    histogramBins: 'Histogramklassen',
    workspace: 'Werkruimte',
    autoSave: 'Automatisch opslaan',
    autoSaveOff: 'Uit',
    autoSaveSeconds: { one: 'Elke {count} seconde', other: 'Elke {count} seconden' },
    export: 'Afbeeldingsexport',
    dpi: 'Resolutie',
    dpi72: '72 DPI (Scherm)',
    dpi150: '150 DPI (Concept)',
    dpi300: '300 DPI (Afdruk)',
    background: 'Achtergrond',
    backgroundTransparent: 'Transparant',
    backgroundWhite: 'Wit',
    backgroundBlack: 'Zwart',
    updates: 'Updates',
    autoCheckUpdates: 'Automatisch controleren op updates',
    resetDefaults: 'Standaardwaarden herstellen'
  },
  language: {
    availableIn: 'Quarivent FCS is nu beschikbaar in het {language}.',
    changeAnyTime: 'U kunt de taal op elk moment wijzigen in Voorkeuren.',
    keepEnglish: 'Engels behouden',
    switchTo: 'Overschakelen naar {language}'
  },
  update: {
    downloading: '{version} wordt gedownload',
    downloadingKeepWorking: 'Downloaden… — u kunt doorwerken.',
    percentKeepWorking: '{percent}% — u kunt doorwerken.',
    upToDateTitle: 'U bent up-to-date',
    upToDateBody: 'Er is geen nieuwere versie beschikbaar.',
    checkFailedTitle: 'Kon niet controleren op updates',
    downloadFailedTitle: 'De update kon niet worden gedownload',
    installFailedTitle: 'De update kon niet worden geïnstalleerd',
    offlineHint: 'Dit is te verwachten op een computer zonder internettoegang.',
    installFailedHint: 'Er is niets gewijzigd. U kunt het opnieuw proberen via Controleren op updates.',
    installingTitle: '{version} wordt geïnstalleerd',
    installingBody: 'Quarivent FCS wordt gesloten en opnieuw gestart zodra het installatieprogramma klaar is.',
    readyTitle: 'Versie {version} is klaar om te installeren',
    readyBody:
      'De update is gedownload en geverifieerd; er is nog niets geïnstalleerd. Installeren sluit Quarivent FCS en start het opnieuw — u wordt eerst gevraagd niet-opgeslagen werk op te slaan.',
    availableTitle: 'Versie {version} is beschikbaar',
    availableBody:
      'De update is ondertekend door Quarivent en wordt geverifieerd voordat hij wordt geïnstalleerd. Hij wordt op de achtergrond gedownload; u kiest zelf wanneer u installeert.',
    later: 'Later',
    installAndRestart: 'Installeren en herstarten',
    notNow: 'Niet nu',
    download: 'Downloaden'
  },
  dialog: {
    prompt: 'Voer een waarde in'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'FCS-bestanden openen…',
      title: 'FCS-bestanden openen',
      progress: '{name} wordt geopend ({current}/{total})'
    },
    fileList: {
      empty: 'Geen bestanden geopend',
      deleteGroupTip: 'Groep verwijderen',
      dragHere: 'Sleep samples hierheen',
      newGroupButton: '+ Nieuwe groep',
      newGroup: { title: 'Nieuwe groep', label: 'Groepsnaam', placeholder: 'bijv. controles dag 0', create: 'Aanmaken' },
      selected: '{count} geselecteerd',
      selectAll: 'Alle',
      selectAllTip: 'Alles selecteren',
      selectNone: 'Geen',
      selectNoneTip: 'Selectie wissen',
      applyGates: 'Gates toepassen',
      applyGatesTip: 'Alle gates evalueren op de geselecteerde bestanden',
      applyingGates: 'Toepassen…',
      applyComp: 'Comp toepassen',
      applyCompTip: 'De compensatiematrix van het actieve bestand toepassen op de geselecteerde bestanden en daar compensatie inschakelen',
      applyCompSkipped: 'Niet toegepast op {files}: de matrix noemt kanalen die deze bestanden niet hebben.',
      close: 'Sluiten',
      closeTip: 'Geselecteerde bestanden sluiten',
      cancelBatchTip: 'Batchbewerking annuleren',
      cancelling: 'Wordt geannuleerd…',
      confirmCloseTitle: 'Bestanden sluiten',
      confirmClose: { one: '{count} geselecteerd bestand sluiten?', other: '{count} geselecteerde bestanden sluiten?' },
      dropToUngroup: 'Hier neerzetten om uit de groep te halen',
      menu: {
        moveToGroup: 'Verplaatsen naar groep',
        noGroups: 'Nog geen groepen',
        newGroup: '+ Nieuwe groep…',
        removeFromGroup: 'Uit groep verwijderen'
      }
    },
    fileItem: {
      renameTip: 'Dubbelklik om de naam te wijzigen',
      events: { one: '{n} event', other: '{n} events' },
      closeTip: 'Bestand sluiten',
      compOn: 'Comp',
      compOnTip: 'Compensatie staat aan voor dit bestand: de plots, tellingen, statistieken en exports gebruiken de matrix ervan.',
      compEdited: 'Comp*',
      compEditedTip:
        'Compensatie staat aan voor dit bestand met een matrix die niet de eigen acquisitiematrix is: bewerkt, geïmporteerd, berekend of overgenomen van een ander bestand.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'Compensatie staat aan voor dit bestand, maar de matrix noemt kanalen die het bestand niet heeft, dus tellingen en statistieken kunnen niet worden berekend. Zet compensatie uit voor dit bestand, of pas een matrix toe die erbij past.',
      compUnreadable: 'Geen comp',
      compUnreadableTip: 'De spillovermatrix van het bestand kon niet worden gelezen: {reason}. Er wordt niet gecompenseerd.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'het aantal kanalen “{value}” is geen geheel getal',
        wrongEntryCount: 'hij noemt {n} kanalen, wat {expected} waarden vereist, maar heeft er {actual}',
        nonNumeric: 'de coëfficiënt “{value}” is geen getal',
        unknownChannel: 'kanaal “{channel}” is geen parameter van dit bestand',
        duplicateChannel: 'kanaal “{channel}” staat er twee keer in',
        legacyComp: 'hij staat alleen in het verouderde sleutelwoord $COMP, dat niet wordt ondersteund'
      },
      spilloverUnreadableFallback: 'De spillovermatrix in dit bestand ({keyword}) kon niet worden gelezen: {reason}. In plaats daarvan wordt {other} gebruikt.',
      spilloverUnreadable: 'De spillovermatrix in dit bestand ({keyword}) kon niet worden gelezen: {reason}. Er is niet gecompenseerd.',
      legacyComp:
        'Dit bestand slaat de compensatie alleen op in het verouderde sleutelwoord $COMP, dat niet wordt ondersteund. Er is niet gecompenseerd.',
      keywordsDefaulted: 'Enkele parametersleutelwoorden van dit bestand ontbreken of zijn onleesbaar, dus zijn standaardwaarden gebruikt: {entries}.',
      keywordMissing: 'parameter {parameter} ({name}): {keyword} ontbreekt, {used} wordt gebruikt',
      keywordUnreadable: 'parameter {parameter} ({name}): {keyword} “{value}” is onleesbaar, {used} wordt gebruikt',
      multipleDataSets: 'Gegevenssets in dit bestand: {count}. Alleen de eerste wordt gelezen; de andere worden weggelaten.',
      nextDataUnreadable: 'Het sleutelwoord $NEXTDATA van gegevensset {dataSet} (“{value}”) is geen geheel getal, dus verdere gegevenssets kunnen niet worden gevonden. Alleen de eerste gegevensset wordt gelezen.',
      nextDataPastEnd: 'Het sleutelwoord $NEXTDATA van gegevensset {dataSet} (“{value}”) wijst voorbij het einde van het bestand ({size} bytes), dus verdere gegevenssets kunnen niet worden gevonden. Alleen de eerste gegevensset wordt gelezen.',
      nextDataInside: 'Het sleutelwoord $NEXTDATA van gegevensset {dataSet} (“{value}”) wijst terug naar binnen dezelfde gegevensset, dus verdere gegevenssets kunnen niet worden gevonden. Alleen de eerste gegevensset wordt gelezen.',
      nextDataNoDataSet: 'Het sleutelwoord $NEXTDATA van gegevensset {dataSet} (“{value}”) wijst naar byte {offset}, waar geen gegevensset kan worden gelezen, dus verdere gegevenssets kunnen niet worden gevonden. Alleen de eerste gegevensset wordt gelezen.'
    },
    fileInfo: {
      file: 'Bestand:',
      events: 'Events:',
      parameters: 'Parameters:',
      edit: 'Bewerken',
      editTip: 'Parameternamen bewerken',
      keywords: 'Sleutelwoorden',
      keywordsTip: 'FCS-sleutelwoorden/metadata bekijken',
      compensation: 'Comp:',
      compOn: 'AAN',
      compOff: 'UIT',
      sample: 'Sample:'
    },
    parameterEditor: {
      title: 'Parameternamen bewerken',
      template: 'Sjabloon: {name}',
      applyTemplate: 'Sjabloon toepassen…',
      saveAsTemplate: 'Opslaan als sjabloon',
      templateName: 'Naam van sjabloon',
      clearAll: 'Alles wissen',
      index: '#',
      detector: 'Detector ($PnN)',
      marker: 'Marker ($PnS)',
      displayName: 'Weergavenaam',
      applyChanges: 'Wijzigingen toepassen'
    },
    metadata: {
      title: 'FCS-sleutelwoorden',
      loading: 'Sleutelwoorden laden…',
      count: { one: '{count} sleutelwoord', other: '{count} sleutelwoorden' },
      filterPlaceholder: 'Sleutelwoorden filteren…',
      keyword: 'Sleutelwoord',
      value: 'Waarde',
      showing: '{shown} van {total} weergegeven',
      noMatch: 'Geen sleutelwoorden komen overeen met "{filter}"'
    }
  },
  compensation: {
    panel: { title: 'Compensatie', show: 'Compensatie', showTip: 'Compensatiepaneel tonen of verbergen' },
    fileFilters: { fcs: 'FCS-bestanden', matrix: 'Compensatiematrix', all: 'Alle bestanden' },
    matrix: {
      on: 'Comp AAN',
      off: 'Comp UIT',
      toggleTitle: 'Compensatie aan/uit',
      singularTitle: 'De matrix is singulier (niet inverteerbaar)',
      singular: 'Singuliere matrix',
      sliders: 'Schuifregelaars',
      slidersTitle: 'Schuifregelaars voor fijnafstelling tonen/verbergen',
      auto: 'Auto',
      autoTitle: 'Berekenen uit enkelgekleurde controles',
      export: 'Exporteren',
      exportTitle: 'Compensatiematrix exporteren naar CSV',
      import: 'Importeren',
      importTitle: 'Compensatiematrix importeren uit CSV',
      reset: 'Herstellen',
      resetTitle: 'Herstellen naar eenheidsmatrix (geen compensatie)',
      diagonalTitle: 'Diagonaal (altijd 1,0)',
      cellTitle: 'Spillover {from} → {to}: klik om te bewerken',
      loading: 'Compensatiematrix laden...',
      noMatrix: 'Geen compensatiematrix gevonden in dit bestand.',
      calculateFromControls: 'Berekenen uit controles',
      importFromFile: 'Importeren uit bestand',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Toepassen op alle geopende bestanden',
      title: 'De huidige matrix van dit bestand, met compensatie aan, kopiëren naar elk geopend bestand met passende kanalen',
      changed: 'Toegepast op: {files}.',
      skipped: 'Overgeslagen, de matrix noemt kanalen die deze bestanden niet hebben: {files}.'
    },
    auto: {
      title: 'Automatische compensatie',
      modeSingleStain: 'Enkelkleuring',
      modeFmo: 'FMO-controles',
      singleStainControls: 'Enkelgekleurde controles',
      addControls: '+ Controles toevoegen',
      singleStainEmpty: 'Voeg FCS-bestanden van enkelgekleurde controles toe, één per fluorochroom',
      unstained: 'Ongekleurde controle (optioneel)',
      addUnstained: '+ Ongekleurde controle toevoegen',
      positivePercent: 'Positief % (boven)',
      negativePercent: 'Negatief % (onder)',
      calculating: 'Berekenen...',
      calculateSpillover: 'Spillovermatrix berekenen',
      computedMatrix: 'Berekende spillovermatrix',
      diagnostics: 'Diagnostiek',
      columns: {
        channel: 'Kanaal',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'Pos MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Stain index',
        median: 'Mediaan',
        spread: 'Spreiding (rSD)',
        gateBoundary: 'Gategrens',
        quality: 'Kwaliteit'
      },
      applyToWorkspace: 'Toepassen op werkruimte',
      discard: 'Verwerpen',
      fmoFiles: 'FMO-controlebestanden',
      addFmo: '+ FMO-controles toevoegen',
      fmoHint: 'Elke FMO-buis bevat alle fluorochromen BEHALVE één. Kies voor elk bestand het ontbrekende kanaal.',
      fmoEmpty: 'Voeg FCS-bestanden van FMO-controles toe, één per ontbrekend fluorochroom',
      missing: 'Ontbreekt:',
      calculateFmo: 'FMO-drempels berekenen',
      fmoResults: 'Resultaten FMO-drempels',
      quality: { tight: 'Smal', moderate: 'Matig', wide: 'Breed' },
      clearResults: 'Resultaten wissen',
      remove: 'Verwijderen'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Onbekende fout.',
    command: {
      invalidArgs: 'Ongeldig argument `{key}` voor opdracht `{command}`: {reason}',
      notFound: 'Opdracht {command} niet gevonden'
    },
    workspace: {
      loadFailed: 'Werkruimte laden mislukt: {detail}',
      writeTempFailed: 'Tijdelijk werkruimtebestand schrijven mislukt: {detail}',
      finalizeFailed: 'Opslaan van werkruimte afronden mislukt: {detail}'
    },
    file: {
      outputNotAbsolute: 'Het uitvoerpad moet absoluut zijn: {path}',
      parentMissing: 'De bovenliggende map bestaat niet: {path}',
      outputIsSource: 'Het uitvoerpad is het FCS-bestand dat wordt geëxporteerd: {path}; kies een andere bestandsnaam',
      createFailed: 'Bestand aanmaken mislukt: {detail}',
      writeFailed: 'Schrijven mislukt: {detail}',
      writeCsvFailed: 'CSV schrijven mislukt: {detail}',
      templateExtension: 'Gatesjablonen gebruiken de extensie .{ext}: {path}',
      templateTooLarge: '{path} is te groot voor een gatesjabloon.',
      couldNotRead: 'Kon {path} niet lezen: {detail}',
      couldNotWrite: 'Kon {path} niet schrijven: {detail}'
    },
    compensation: {
      autoFailed: 'Automatische compensatie mislukt: {reason}',
      noSingleStain: 'Geen enkelgekleurde controles opgegeven',
      noDetectors: 'Geen detectorkanalen opgegeven',
      noFmo: 'Geen FMO-controles opgegeven',
      fmoFailed: 'Berekening van FMO-drempels mislukt: {reason}'
    },
    gatingml: {
      version15: 'Dit is een Gating-ML 1.5-document, dat niet wordt gelezen; alleen Gating-ML 2.0-documenten worden gelezen.'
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
