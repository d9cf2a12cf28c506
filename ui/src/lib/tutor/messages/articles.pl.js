// Wbudowane artykuły Tutora (polski): tytuł, streszczenie i tekst
// Markdown każdego z nich.
export default {
  whatIsFlowCytometry: {
    title: 'Czym jest cytometria przepływowa?',
    summary: 'Jak cytometr przepływowy mierzy pojedyncze komórki za pomocą rozproszenia światła i fluorescencji.',
    body: `## Jak to działa
Cytometr przepływowy przeprowadza komórki w cienkim strumieniu płynu (ogniskowanie hydrodynamiczne) obok jednego lub kilku laserów, po jednej komórce naraz. Detektory rejestrują światło rozproszone przez każdą komórkę i emitowaną przez nią fluorescencję; każda komórka staje się jednym **zdarzeniem** z jedną wartością na detektor (parametrem).

## Co jest mierzone
- **Rozproszenie do przodu (FSC)**: światło rozproszone pod małymi kątami, w przybliżeniu proporcjonalne do wielkości komórki.
- **Rozproszenie boczne (SSC)**: światło rozproszone pod kątem około 90°, odzwierciedlające złożoność wewnętrzną i ziarnistość.
- **Fluorescencja**: światło przeciwciał znakowanych fluorochromami lub barwników, każde odczytywane przez filtr we własnym detektorze, np. FITC w okolicy 530 nm.

Każdy sygnał jest zapisywany jako wysokość impulsu (H), pole (A) i często szerokość (W).

## Zastosowania
- Immunofenotypowanie krwi, szpiku kostnego i tkanek
- Liczenie komórek, żywotność i apoptoza
- Cykl komórkowy i zawartość DNA
- Cytokiny wewnątrzkomórkowe i sygnalizacja
- Wykrywanie rzadkich zdarzeń, np. choroby resztkowej (MRD)
- Sortowanie komórek (FACS) wybranych populacji

Mierzone są tysiące komórek na sekundę, więc nawet małe populacje można zliczyć z pewnością statystyczną.`
  },
  scatterParameters: {
    title: 'Rozproszenie do przodu i boczne',
    summary: 'Co mówią FSC i SSC, gdzie leżą komórki krwi oraz FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC i SSC
- **FSC** (rozproszenie do przodu) rośnie z wielkością komórki i jest odczytywane wzdłuż osi lasera.
- **SSC** (rozproszenie boczne) rośnie z ziarnistością i strukturą wewnętrzną i jest odczytywane pod kątem około 90°.

## Komórki krwi na FSC vs SSC
| Populacja | FSC | SSC |
|---|---|---|
| Limfocyty | niskie–średnie | niskie |
| Monocyty | średnie–wysokie | średnie |
| Granulocyty (neutrofile) | średnie–wysokie | wysokie |
| Erytrocyty, płytki, debris | niskie | niskie |

Debris i martwe komórki leżą w lewym dolnym rogu, przy niskim FSC; bramka scatter, która je wyklucza, jest zwykle pierwszą bramką po bramce czasu.

## FSC-A vs FSC-H vs FSC-W
Każdy impuls jest mierzony na trzy sposoby:
- **Pole (A)**: scałkowany sygnał, proporcjonalny do całkowitego światła.
- **Wysokość (H)**: szczyt impulsu.
- **Szerokość (W)**: czas, w jakim cząstka przechodzi przez wiązkę lasera.

Pojedyncza komórka daje proporcjonalne A i H. Dwie sklejone komórki (dublet) dają mniej więcej podwójne pole bez podwojenia wysokości oraz większą szerokość. Dlatego wykres FSC-A względem FSC-H oddziela singlety od dubletów.

SSC często pokazuje się na skali log lub logicle, aby rozdzielić granulocyty i limfocyty.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescencja w cytometrii przepływowej',
    summary: 'Wzbudzenie, emisja, nakładanie się widm i popularne fluorochromy.',
    body: `## Wzbudzenie i emisja
Fluorochrom pochłania światło o jednej długości fali (wzbudzenie) i emituje światło o dłuższej fali (emisja); różnica to przesunięcie Stokesa. Każdy laser wzbudza barwniki absorbujące w pobliżu jego linii, a filtry kierują emisję każdego barwnika do jego własnego detektora.

## Nakładanie się widm
Widma emisji są szerokie, więc barwnik świeci także w sąsiednich detektorach. Ten **spillover** koryguje się kompensacją.

## Popularne fluorochromy
| Fluorochrom | Laser (nm) | Szczyt emisji (nm) | Jasność |
|---|---|---|---|
| BV421 | 405 | 421 | bardzo jasny |
| FITC | 488 | 519 | umiarkowana |
| PE | 488/561 | 578 | bardzo jasny |
| PerCP-Cy5.5 | 488 | 695 | umiarkowana |
| PE-Cy7 | 488/561 | 785 | jasny |
| APC | 640 | 660 | jasny |
| APC-Cy7 | 640 | 785 | umiarkowana |

## Jasność
Jasność zależy od barwnika, aparatu i przeciwciała. Łącz jasne barwniki (PE, BV421, APC) ze słabo wyrażanymi markerami, a ciemniejsze (FITC, PerCP) z silnie wyrażanymi. Barwniki tandemowe (PE-Cy7, APC-Cy7) mogą ulegać degradacji pod wpływem światła i utrwalania, więc chroń je i używaj świeżych kontroli kompensacji.`
  },
  gatingBasics: {
    title: 'Czym jest bramkowanie?',
    summary: 'Po co rysuje się bramki, typy bramek, przykładowa hierarchia i dobre praktyki.',
    body: `## Po co bramkować?
Bramka wybiera zdarzenia wewnątrz obszaru wykresu, dzięki czemu statystyki opisują jedną populację, a nie całą próbkę. Bramki tworzą łańcuch: każda bramka jest stosowana do zdarzeń swojej bramki nadrzędnej.

## Typy bramek
- **Prostokąt**: prostokąt na dwóch parametrach.
- **Wielokąt**: dowolny kształt podążający za nieregularną populacją.
- **Elipsa**: zaokrąglony obszar dla zwartych skupisk.
- **Kwadrant**: cztery obszary wokół punktu, np. CD4 vs CD8.
- **Zakres**: przedział jednego parametru na histogramie.

## Przykładowa hierarchia
1. Wszystkie zdarzenia → Czas (stabilny przepływ)
2. FSC-A vs SSC-A → Komórki (bez debris)
3. FSC-A vs FSC-H → Singlety
4. Barwnik żywotności ujemny → Żywe komórki
5. CD45+ → Leukocyty, potem CD3+ → Limfocyty T
6. CD4 vs CD8 → Subpopulacje limfocytów T

## Dobre praktyki
- Wyznaczaj granice na podstawie kontroli (FMO, niebarwione), a nie tylko na oko.
- Stosuj ten sam szablon do wszystkich próbek eksperymentu.
- Sprawdzaj bramki w każdym pliku: rozproszenie i intensywność mogą się różnić między próbkami.
- Stosuj backgating, aby potwierdzić, że populacja leży tam, gdzie powinna, na wykresach swoich przodków.
- Raportuj hierarchię razem z liczbami zdarzeń i odsetkami.`
  },
  doubletDiscrimination: {
    title: 'Eliminacja dubletów (bramka singletów)',
    summary: 'Jak FSC-A vs FSC-H oddziela pojedyncze komórki od dubletów.',
    body: `## FSC-A vs FSC-H
Gdy dwie komórki przechodzą przez laser razem, tworzą jedno zdarzenie. Jego **pole** (FSC-A) jest około dwa razy większe niż pojedynczej komórki, ale **wysokość** (FSC-H) nie, bo szczyt sygnału się nie podwaja. Pojedyncze komórki leżą na przekątnej, na której pole i wysokość są proporcjonalne; dublety leżą poniżej, z większym polem przy danej wysokości.

## Ustawianie bramki singletów
1. Narysuj FSC-A (x) względem FSC-H (y), na bramce komórek.
2. Narysuj wielokąt lub prostokąt ciasno wokół pasma przekątnego.
3. Pomiń zdarzenia leżące poniżej pasma.
4. Opcjonalnie powtórz dla SSC-A vs SSC-H lub użyj FSC-H vs FSC-W, gdzie dublety mają większą szerokość.

W dobrze przygotowanej próbce singlety stanowią zwykle 85–95% komórek.

## Dlaczego to działa
Wysokość impulsu mierzy szczytowe światło, pole – całkowite światło w czasie. Dwie komórki jedna za drugą wydłużają impuls (większa szerokość i pole), nie podnosząc znacząco jego szczytu.

## Koszt pominięcia
Dublety mogą wyglądać jak komórki wyrażające dwa markery jednocześnie: komórka CD4+ sklejona z CD8+ wygląda na podwójnie dodatnią. Zaburzają też zawartość DNA w analizie cyklu komórkowego, gdzie dublet G1 udaje komórkę G2/M.`
  },
  viabilityGating: {
    title: 'Bramkowanie żywotności',
    summary: 'Wykluczanie martwych komórek barwnikami nieprzenikającymi przez błonę i reagującymi z aminami.',
    body: `## Dlaczego wykluczać martwe komórki
Martwe komórki wiążą przeciwciała niespecyficznie i mają wysoką autofluorescencję, co daje fałszywie dodatnie zdarzenia. Ich usunięcie poprawia wszystkie dalsze odsetki.

## Barwniki
- **Barwniki DNA nieprzenikające przez błonę**, takie jak jodek propidyny (PI), 7-AAD czy DAPI, wnikają tylko do komórek z uszkodzoną błoną. Muszą pozostać w buforze podczas akwizycji i nie są zgodne z utrwalaniem.
- **Barwniki reagujące z aminami (utrwalalne)** znakują białka: żywe komórki barwią się słabo na powierzchni, martwe silnie w całej objętości. Barwienie przetrwa utrwalanie i permeabilizację, więc nadaje się do barwienia wewnątrzkomórkowego.

Wybierz barwnik w detektorze, który Twój panel pozostawia wolny, i go zmiareczkuj.

## Ustawianie bramki
1. Zacznij od bramki singletów.
2. Narysuj barwnik żywotności względem parametru rozproszenia lub CD45.
3. Zbramkuj populację ujemną (lub słabą) dla barwnika jako żywe komórki.
4. Jeśli populacje nie są dobrze rozdzielone, użyj jako kontroli próbki zabitej ciepłem lub mieszaniny żywych i martwych komórek.

## Oczekiwane wyniki
Świeża krew obwodowa ma zwykle ponad 95% żywych leukocytów. Komórki mrożone lub hodowane oraz zawiesiny z tkanek często mają 70–90%; niższe wartości sugerują problem z obróbką.`
  },
  gatingHierarchy: {
    title: 'Dobre praktyki hierarchii bramkowania',
    summary: 'Standardowa kolejność bramek, bramkowanie na rodzicu, backgating i raportowanie.',
    body: `## Standardowa kolejność
1. **Czas**: zachowaj zdarzenia ze stabilnego odcinka akwizycji.
2. **Scatter**: FSC vs SSC, aby usunąć debris.
3. **Singlety**: FSC-A vs FSC-H, aby usunąć dublety.
4. **Żywotność**: tylko żywe komórki.
5. **Linia**: leukocyty CD45+, potem CD3+, CD19+ lub inne markery linii.
6. **Subpopulacje**: np. CD4 i CD8, potem markery pamięci lub aktywacji.

## Bramkowanie na rodzicu
Każdą bramkę rysuje się na zdarzeniach jej rodzica, więc jej odsetek jest udziałem w rodzicu. Rysuj każdą bramkę na wykresie jej własnego rodzica; bramka położona na wszystkich zdarzeniach obejmuje debris i dublety.

## Backgating
Pokaż zdarzenia końcowej populacji na wykresach jej przodków. Powinny leżeć wewnątrz wcześniejszych bramek, a nie przy krawędzi; jeśli są ucięte, poszerz wcześniejszą bramkę.

## Raportowanie
- Nadawaj bramkom jasne nazwy i zachowuj te same nazwy we wszystkich próbkach.
- Podawaj liczby zdarzeń, % rodzica i % całości.
- Wskaż kontrole, które wyznaczyły każdą granicę (FMO, izotyp, biologiczne).
- Zapewnij dość zdarzeń w końcowej bramce dla raportowanej statystyki; co najmniej kilkaset dla stabilnego odsetka.
- Eksportuj szablon bramkowania razem z danymi.`
  },
  whatIsCompensation: {
    title: 'Czym jest kompensacja?',
    summary: 'Spillover, macierze spillover i kompensacji oraz zasady, które mają znaczenie.',
    body: `## Spillover
Fluorochrom emituje nie tylko do własnego detektora. FITC, na przykład, widać też w detektorze PE. Bez korekty komórka jasna w FITC wygląda na PE-dodatnią.

## Pomiar spillover
Kontrole pojedynczo barwione, po jednej na fluorochrom (komórki lub kulki wychwytujące), mierzy się przy tych samych napięciach co próbki. Dla każdej kontroli sygnał w każdym innym detektorze dzieli się przez sygnał w jej detektorze głównym, co daje współczynnik spillover.

## Macierze
- **Macierz spillover** zawiera te współczynniki: wiersz = fluorochrom, kolumna = detektor, 1 na przekątnej.
- **Macierz kompensacji** jest jej odwrotnością. Pomnożenie przez nią wartości detektorów każdego zdarzenia daje wartości skompensowane, czyli oszacowanie własnego sygnału każdego barwnika.

Kompensacja jest korektą liniową, więc może dawać wartości ujemne wokół zera dla populacji ujemnych: to oczekiwane i dlatego używa się skal logicle lub arcsinh.

## Kluczowe zasady
1. Każda kontrola musi być co najmniej tak jasna jak próbka, którą kompensuje.
2. Dla tandemów używaj tej samej serii fluorochromu: serie PE-Cy7 się różnią.
3. Populacje dodatnia i ujemna w kontroli muszą mieć tę samą autofluorescencję.
4. Mierz kontrole przy tych samych napięciach i ustawieniach co próbki.
5. Przelicz ponownie po zmianie napięć.`
  },
  compensationArtifacts: {
    title: 'Artefakty kompensacji',
    summary: 'Rozpoznawanie niedo- i nadkompensacji, rozrzutu oraz typowych pułapek.',
    body: `## Niedokompensacja
Odejmowane jest za mało spillover. Komórki pojedynczo dodatnie pochylają się ukośnie w stronę sąsiedniego kanału, a populacja, która powinna być ujemna, wygląda na słabo dodatnią. Przykład: komórki jasne w FITC wyglądają na PE-dodatnie.

## Nadkompensacja
Odejmowane jest za dużo. Komórki dodatnie są spychane poniżej populacji ujemnej, tworząc nachylenie w dół lub „opadającą” chmurę z wieloma wartościami poniżej zera.

## Jak sprawdzić
- Narysuj każdą parę detektorów dla kontroli pojedynczo barwionych: mediana populacji dodatniej w detektorze wtórnym powinna równać się medianie populacji ujemnej.
- Porównuj mediany, a nie widoczną krawędź chmury: rozrzut poszerza chmurę nawet przy poprawnej kompensacji.
- Używaj kontroli FMO na pełnym panelu.

## Rozrzut
Kompensacja koryguje medianę, ale nie usuwa szumu fotonowego odejmowanego sygnału. Dlatego komórki jasne w jednym barwniku wykazują **rozrzut spillover** (spillover spreading) w detektorze odbierającym: szerszą populację ujemną, która maskuje słabe markery. To właściwość panelu, a nie błąd macierzy.

## Pułapki
- Kontrole ciemniejsze niż próbki
- Tandemy zdegradowane lub z innej serii
- Kulki i komórki o różnych widmach dla tego samego barwnika
- Macierz zastosowana do pliku z innymi napięciami lub kanałami`
  },
  transformsOverview: {
    title: 'Transformacje danych: liniowa, log, logicle',
    summary: 'Jak skala wyświetlania zmienia to, co widać, i kiedy której używać.',
    body: `Transformacja zmienia tylko sposób wyświetlania wartości na osi; zmierzone wartości pozostają takie same.

## Liniowa
Równe odległości oznaczają równe różnice. Nadaje się do rozproszenia (FSC, SSC) i zawartości DNA, gdzie szczyt G2/M leży przy dwukrotności szczytu G1.

## Log
Równe odległości oznaczają równe ilorazy, więc populacje obejmujące kilka dekad widać obok siebie. Skala log nie pokazuje zer ani wartości ujemnych, które powstają przy kompensacji, i ściska niskie wartości przy osi.

## Logicle (dwuwykładnicza)
Liniowa w pobliżu zera i logarytmiczna dla dużych wartości. Ujemne wartości skompensowane są pokazywane wokół zera, zamiast gromadzić się na osi, więc populacje ujemne wyglądają zwarcie i symetrycznie. To zwykły wybór dla skompensowanej fluorescencji.

## Arcsinh
Odwrotny sinus hiperboliczny, asinh(x / kofaktor): liniowy w pobliżu zera, dalej logarytmiczny, jak logicle, ale z jednym parametrem. Szeroko stosowany w cytometrii masowej (kofaktor 5) i fluorescencyjnej (kofaktory około 150).

## Kiedy której używać
| Dane | Skala |
|---|---|
| FSC, SSC | liniowa |
| Zawartość DNA | liniowa |
| Nieskompensowane jasne markery | log |
| Skompensowana fluorescencja | logicle lub arcsinh |
| Cytometria masowa | arcsinh |`
  },
  commonMarkers: {
    title: 'Popularne markery powierzchniowe',
    summary: 'Markery limfocytów T, B, komórek NK i komórek mieloidalnych oraz markery uniwersalne.',
    body: `## Limfocyty T
| Marker | Występuje na |
|---|---|
| CD3 | wszystkich limfocytach T (kompleks TCR) |
| CD4 | limfocytach T pomocniczych (także monocytach, słabo) |
| CD8 | limfocytach T cytotoksycznych (także części komórek NK) |
| CD45RA / CCR7 | subpopulacjach naiwnych vs pamięci |
| CD25 / CD127 | limfocyty T regulatorowe są CD25 wysokie, CD127 niskie |

## Limfocyty B
| Marker | Występuje na |
|---|---|
| CD19 | limfocytach B od wczesnych stadiów |
| CD20 | dojrzałych limfocytach B |
| CD27 | limfocytach B pamięci |
| IgD | naiwnych limfocytach B |

## Komórki NK
| Marker | Występuje na |
|---|---|
| CD56 | komórkach NK (subpopulacje bright i dim) |
| CD16 | cytotoksycznych komórkach NK CD56 dim, także neutrofilach i części monocytów |
| CD3 | nieobecny: komórki NK są CD3− CD56+ |

## Komórki mieloidalne
| Marker | Występuje na |
|---|---|
| CD14 | klasycznych monocytach |
| CD11b | monocytach, granulocytach |
| CD66b | granulocytach |
| HLA-DR | monocytach, limfocytach B, komórkach dendrytycznych |
| CD11c / CD123 | mieloidalnych / plazmocytoidalnych komórkach dendrytycznych |

## Uniwersalne
| Marker | Zastosowanie |
|---|---|
| CD45 | wszystkie leukocyty; słabo na blastach |
| Barwnik żywotności | wykluczanie martwych komórek |`
  },
  tCellPanel: {
    title: 'Panel immunofenotypowania limfocytów T',
    summary: 'Panele T cztero- i ośmiokolorowe, bramkowanie i wartości oczekiwane we krwi dorosłych.',
    body: `## Panel 4-kolorowy
| Marker | Fluorochrom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Panel 8-kolorowy
| Marker | Fluorochrom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Żywotność | barwnik utrwalalny (np. BV510) |

## Strategia bramkowania
1. Czas, scatter, singlety, żywe komórki
2. Limfocyty CD45+ (CD45 jasne, SSC niskie)
3. Limfocyty T CD3+
4. CD4 vs CD8
5. CD45RA vs CCR7: naiwne (CD45RA+ CCR7+), pamięci centralnej (CD45RA− CCR7+), pamięci efektorowej (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → limfocyty T regulatorowe CD25 wysokie CD127 niskie

## Oczekiwane wyniki we krwi zdrowych dorosłych
- Limfocyty T: około 60–80% limfocytów
- CD4+: około 30–60% limfocytów
- CD8+: około 15–40% limfocytów
- Stosunek CD4/CD8: około 1–3,5
- Limfocyty T regulatorowe: około 3–10% limfocytów T CD4+

Zakresy zależą od wieku i laboratorium; porównuj z własnymi wartościami referencyjnymi.`
  },
  panelDesign: {
    title: 'Wskazówki do projektowania paneli przeciwciał',
    summary: 'Dopasowanie jasności do ekspresji, unikanie nakładania, kontrole i miareczkowanie.',
    body: `## Jasność a ekspresja
Łącz najjaśniejsze fluorochromy (PE, BV421, APC) z markerami słabymi lub trudnymi do oddzielenia od tła, jak CD25 czy receptory chemokin. Silnie wyrażane markery, jak CD3, CD4 czy CD45, dobrze sprawdzają się z ciemniejszymi barwnikami (FITC, PerCP).

## Nakładanie się koeksprymowanych markerów
Markery obecne na tych samych komórkach powinny mieć fluorochromy o małym wzajemnym spillover. Gdy nakładania nie da się uniknąć, umieszczaj w nakładających się detektorach markery różnych typów komórek (np. CD4 i CD8) lub wzajemnie wykluczających się subpopulacji.

## Rozrzut
Jasne sygnały rozlewają się do detektorów, do których przenikają, obniżając w nich rozdzielczość. Nie umieszczaj słabego markera w detektorze, który dostaje dużo spillover od jasnego; macierz rozrzutu spillover (spillover spreading matrix) pokazuje, gdzie to zachodzi.

## Kontrole
- **Kontrole pojedynczo barwione** dla każdego fluorochromu, do kompensacji.
- **Kontrole FMO** (fluorescence minus one) do ustawiania bramek dla słabych lub rozmytych markerów.
- **Kontrole izotypowe** tylko do sprawdzenia wiązania Fc, nie do ustawiania bramek.
- **Komórki niebarwione** do oceny autofluorescencji.
- Barwnik żywotności w każdym panelu.

## Miareczkowanie
Miareczkuj każde przeciwciało na komórkach, które będziesz barwić. Najlepsze stężenie daje największe rozdzielenie (stain index) między populacją dodatnią a ujemną, zwykle poniżej ilości zalecanej przez producenta.`
  },
  instrumentQc: {
    title: 'Kontrola jakości i kalibracja aparatu',
    summary: 'Kulki, justowanie laserów, fluidyka, śledzenie czułości i sygnały ostrzegawcze.',
    body: `## Kulki kalibracyjne
Codziennie przed próbkami mierz kulki QC. Kulki o kilku intensywnościach sprawdzają, czy każdy detektor widzi oczekiwany sygnał; oprogramowanie QC aparatu zapisuje napięcia potrzebne do osiągnięcia wartości docelowych. Kulki rainbow z kilkoma szczytami testują liniowość i rozdzielczość w całym zakresie.

## Justowanie laserów
Dobrze wyjustowany laser daje wąskie szczyty kulek o niskim CV. Rosnące CV (np. powyżej około 3% na jasnych kulkach) lub spadek intensywności wskazują na rozjustowanie lub słabnący laser.

## Fluidyka
- Sprawdzaj poziom płynu osłonowego i filtry; unikaj pęcherzyków.
- Po lepkich próbkach czyść podchlorynem i wodą.
- Patrz na wykres czasu: skoki, przerwy lub dryf sygnału świadczą o zatkaniu lub niestabilnym przepływie.
- Utrzymuj stałą szybkość zdarzeń w zakresie zalecanym dla aparatu.

## Śledzenie czułości
Zapisuj w czasie napięcia detektorów i intensywności kulek (wykresy Levey-Jenningsa). Dryf ujawnia starzenie się laserów lub detektorów, zanim wpłynie na dane. Utrzymuj stałe napięcia w trakcie badania lub standaryzuj je do wartości docelowych kulek.

## Kiedy się niepokoić
- Rosnące CV kulek lub poszerzające się szczyty
- Napięcia docelowe rosnące z tygodnia na tydzień
- Nietypowe zdarzenia na wykresie czasu
- Przesunięcia próbek kontrolnych między dniami`
  },
  mfiInterpretation: {
    title: 'MFI: średnia a mediana intensywności fluorescencji',
    summary: 'Średnia, mediana i średnia geometryczna, której używać, oraz stain index.',
    body: `## Średnia
Średnia arytmetyczna wartości. Wrażliwa na wartości odstające i skośność: kilka bardzo jasnych zdarzeń ją podnosi.

## Mediana
Wartość środkowa: połowa zdarzeń jest jaśniejsza, połowa ciemniejsza. Odporna na wartości odstające i ujemne wartości skompensowane, więc jest zwykłą statystyką dla fluorescencji.

## Średnia geometryczna
Eksponenta średniej z logarytmów. Pasuje do danych log-normalnych, ale nie radzi sobie z zerami i wartościami ujemnymi, które daje kompensacja; wynik zależy wtedy od sposobu ich potraktowania.

## Której używać
- **Mediany** w większości raportów fluorescencji.
- **Średniej** dla danych liniowych, jak zawartość DNA, lub gdy uśrednianie ma sens.
- Unikaj średniej geometrycznej dla danych skompensowanych bliskich zera.

## Przestrogi
- Wartości MFI zależą od napięć, filtrów i aparatu; porównuj je tylko w obrębie jednej konfiguracji lub przeliczaj na jednostki MESF albo ABC za pomocą kulek kalibracyjnych.
- Podawaj MFI zbramkowanej populacji, nigdy całego pliku.
- Transformacje zmieniają wyświetlanie, a nie MFI surowych wartości.

## Stain index
Stain index = (mediana dodatnich − mediana ujemnych) / (2 × SD ujemnych). Mierzy, jak dobrze marker oddziela się od tła, łącząc jasność i rozrzut, i przydaje się przy miareczkowaniu oraz projektowaniu paneli.`
  },
  percentPositive: {
    title: 'Odsetek dodatnich i ustawianie bramek',
    summary: 'Ustawianie bramek dodatnich z kontrolami FMO, izotypowymi i biologicznymi oraz raportowanie.',
    body: `## Co oznacza odsetek dodatnich
Udział populacji nadrzędnej, której sygnał leży powyżej granicy. Liczba jest tyle warta, ile granica, więc granica wymaga kontroli.

## Kontrole dla granicy
- **FMO (fluorescence minus one)**: wszystkie barwienia oprócz badanego. Pokazuje rozrzut pozostałych barwników w tym detektorze i jest najlepszą kontrolą dla słabych lub ciągłych markerów.
- **Kontrole izotypowe**: przeciwciało tej samej klasy bez celu. Pokazują wiązanie Fc, ale różnią się jasnością od właściwego przeciwciała, więc nie używaj ich do ustawiania bramek.
- **Kontrole biologiczne**: komórki na pewno ujemne (lub próbki niestymulowane dla markerów aktywacji) w tej samej probówce, np. limfocyty B dla CD3.

Umieść bramkę tak, aby wewnątrz znalazło się 0,5–1% lub mniej zdarzeń kontroli.

## Pułapki
- Granica wyznaczona na oko na rozmytej populacji
- Różne bramki dla próbek z jednego eksperymentu
- Za mało zdarzeń: 10 dodatnich zdarzeń na 100 000 to zgrubne oszacowanie
- Pomijanie rozrzutu spillover, który podnosi pozorne tło

## Raportowanie
Podawaj odsetek wraz z bramką nadrzędną i liczbą zdarzeń, wskaż kontrolę, która wyznaczyła granicę, i zachowaj tę samą bramkę dla wszystkich porównywanych próbek.`
  }
};
