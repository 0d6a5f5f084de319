#!/usr/bin/env python3
"""Writes the app's content files (content/) and the voice texts (assets/voice/<lang>/clips.tsv)
from exercise_data.py and the programmes below. Run from anywhere; the outputs are committed."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from exercise_data import E, BY_ID, SECTIONS  # noqa: E402
import diet_data  # noqa: E402

LANGS = ("it", "es", "en")
CONTENT = os.path.join(ROOT, "content")
WEEK = ("Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato", "Domenica")


def write_ini(rel, sections):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        for name, keys in sections:
            f.write("[%s]\n" % name)
            for k, v in keys:
                f.write("%s=%s\n" % (k, v))
            f.write("\n")


# An entry: (exercise id, rest seconds, timed seconds or 0, repetitions).
def T(i, rest, secs):
    return (i, rest, secs, 0)


def R(i, rest, reps):
    return (i, rest, 0, reps)


def write_day(code, d, entries, cycles=0):
    secs = [("InfoGiorno", [("NumeroEsercizi", len(entries))])]
    if cycles:
        secs.append(("CiclicoSi", [("NumeroCicli", cycles)]))
    for n, (i, rest, timed, reps) in enumerate(entries, 1):
        keys = [("IdEsercizio", i), ("SecondiPausa", rest), ("SecondiEsecuzione", timed)]
        if not timed:
            keys.append(("NumeroRipetizioni", reps))
        secs.append((str(n), keys))
    write_ini("PROGRAMMI/INI_PROGRAMMA_%s_GIORNO_%d.ini" % (code, d), secs)


def write_info(code, texts, info, freq, elements=(), days=0):
    secs = []
    for lang in LANGS:
        t = texts[lang]
        secs.append((lang, [("GlobalTitoloProgramma", t[0]), ("SottoTesto", t[1]),
                            ("DettagliProgramma", t[2]), ("InfoProgramma", t[3]),
                            ("MessaggioFrequenza", t[4])] +
                     ([("FraseIntroduttiva", t[5])] if len(t) > 5 else [])))
    secs.append(("InfoProgramma", list(info.items())))
    if elements:
        secs.append(("InfoElementi", [("NumeroElementi", len(elements)), ("NumeroGiorni", days)]))
    secs.append(("frequenza", [(WEEK[k], 1 if k in freq else 0) for k in range(7)]))
    for n, el in enumerate(elements, 1):
        secs.append((str(n), el))
    write_ini("PROGRAMMI/INI_PROGRAMMA_%s_INFO.ini" % code, secs)


def colour(r, g, b):
    return {"ColoreHeaderR": r, "ColoreHeaderG": g, "ColoreHeaderB": b}


def single_day(code, texts, info, freq, durata, calorie, entries, cycles=0):
    write_info(code, texts, info, freq)
    # A single-day programme keeps its one element for the finish screen, without a count.
    path = "PROGRAMMI/INI_PROGRAMMA_%s_INFO.ini" % code
    with open(os.path.join(CONTENT, path), "a", encoding="utf-8") as f:
        f.write("[1]\nIdProgramma=%s\nIdGiorno=1\nDurata=%d\nCalorie=%d\n\n" % (code, durata, calorie))
    write_day(code, 1, entries, cycles)


def day_minutes(entries, cycles):
    total = 0
    for i, rest, timed, reps in entries:
        sides = 2 if BY_ID[i]["split"] else 1
        total += max(rest, 0) + (timed if timed else reps * 3) * sides
    return max(1, round(total * max(cycles, 1) / 60))


def multi_day(code, texts, info, freq, plan, titles):
    """plan: day -> (entries, cycles, single, phrases per lang); titles: day -> title texts."""
    elements = []
    for d in sorted(plan):
        if d in titles:
            elements.append([("Tipo", "Titolo")] + [("Frase_" + l, titles[d][l]) for l in LANGS])
        entries, cycles, single, phrase = plan[d]
        write_day(code, d, entries, cycles)
        el = [("Tipo", "Giorno")] + [("Frase_" + l, phrase[l]) for l in LANGS]
        el += [("IdProgramma", code), ("IdGiorno", d)]
        if entries:
            m = day_minutes(entries, cycles)
            el += [("Durata", m), ("Calorie", m * 8)]
        if single:
            el.append(("EsecizioSingolo", 1))
        elements.append(el)
    write_info(code, texts, info, freq, elements, len(plan))


REST = {"it": "Giorno di riposo", "es": "Día de descanso", "en": "Rest day"}


def phrase(it, es, en):
    return {"it": it, "es": es, "en": en}


def programmes():
    # P5's small tile has no details line, so that it keeps the 150 the home column reserves.
    single_day("P5", {
        "it": ("Total body veloce", "Tutto il corpo in 15 minuti", "",
               "Un circuito completo per tutto il corpo: cardio, gambe, braccia e addome. Ripeti il giro due volte e chiudi con lo stretching.",
               "Allenati tre volte a settimana lasciando un giorno di riposo tra una sessione e l'altra."),
        "es": ("Cuerpo entero exprés", "Todo el cuerpo en 15 minutos", "",
               "Un circuito completo para todo el cuerpo: cardio, piernas, brazos y abdomen. Repite la vuelta dos veces y termina con estiramientos.",
               "Entrena tres veces por semana dejando un día de descanso entre sesiones."),
        "en": ("Quick full body", "Your whole body in 15 minutes", "",
               "A complete circuit for the whole body: cardio, legs, arms and abs. Do the round twice and finish with a stretch.",
               "Train three times a week with a rest day between sessions.")},
        dict(ProssimoLivello="P41", QuandoAvanzare=3, **colour(221, 86, 130),
             GlobaMusicaCorrente="MUSICA_ENERGIA", PropongoRipeti=1, PropongoPostAllenamento=1,
             IdPostAllenamento="P67"),
        {0, 2, 4}, 15, 120,
        [T(2, -1, 30), R(4, 10, 12), R(5, 10, 10), T(11, 10, 30), T(7, 10, 20), T(9, 10, 30),
         R(13, 15, 8), R(10, 0, 15)], cycles=2)

    single_day("P67", {
        "it": ("Defaticamento", "Stretching dopo l'allenamento", "7 allungamenti",
               "Allungamenti lenti e respirazione per sciogliere i muscoli dopo lo sforzo. Nessuna fretta: ascolta il tuo corpo.",
               "Dopo ogni allenamento, o ogni volta che ti senti rigido."),
        "es": ("Vuelta a la calma", "Estiramientos después de entrenar", "7 estiramientos",
               "Estiramientos lentos y respiración para soltar los músculos después del esfuerzo. Sin prisa: escucha a tu cuerpo.",
               "Después de cada entrenamiento, o cuando te sientas rígido."),
        "en": ("Cool-down", "Stretching after your workout", "7 stretches",
               "Slow stretches and breathing to loosen your muscles after the effort. No rush: listen to your body.",
               "After every workout, or whenever you feel stiff.")},
        dict(ProssimoLivello="NO", **colour(88, 193, 182), GlobaMusicaCorrente="MUSICA_CALMA"),
        set(range(7)), 6, 0,
        [T(30, -1, 30), T(24, 5, 20), T(25, 5, 20), T(28, 5, 20), T(29, 5, 20), R(27, 5, 8),
         T(26, 5, 40)])

    single_day("P7", {
        "it": ("Addome forte", "Core e schiena in 12 minuti", "7 esercizi",
               "Crunch, plank e lavoro per la schiena: un addome solido protegge la postura in ogni movimento.",
               "Due o tre volte a settimana, anche dopo un altro allenamento."),
        "es": ("Abdomen fuerte", "Core y espalda en 12 minutos", "7 ejercicios",
               "Abdominales, planchas y trabajo de espalda: un core sólido protege la postura en cada movimiento.",
               "Dos o tres veces por semana, también después de otro entrenamiento."),
        "en": ("Strong core", "Abs and back in 12 minutes", "7 exercises",
               "Crunches, planks and back work: a solid core protects your posture in every movement.",
               "Two or three times a week, even after another workout.")},
        dict(ProssimoLivello="NO", **colour(255, 152, 0), GlobaMusicaCorrente=""),
        {1, 3, 5}, 12, 80,
        [R(10, 8, 20), R(16, 10, 20), T(9, 10, 40), R(15, 10, 10), T(17, 10, 20), R(21, 10, 8),
         R(12, 7, 12)])

    single_day("P6", {
        "it": ("Gambe e glutei", "Un allenamento lungo per la parte bassa", "13 esercizi",
               "Squat, affondi, ponti e salti per gambe toniche e glutei forti, con un po' di lavoro per le braccia alla fine.",
               "Due volte a settimana, con almeno due giorni tra una sessione e l'altra."),
        "es": ("Piernas y glúteos", "Un entrenamiento largo para el tren inferior", "13 ejercicios",
               "Sentadillas, zancadas, puentes y saltos para piernas tonificadas y glúteos fuertes, con algo de brazos al final.",
               "Dos veces por semana, con al menos dos días entre sesiones."),
        "en": ("Legs and glutes", "A long lower-body session", "13 exercises",
               "Squats, lunges, bridges and jumps for toned legs and strong glutes, with some arm work at the end.",
               "Twice a week, with at least two days between sessions.")},
        dict(ProssimoLivello="P31", QuandoAvanzare=5, **colour(76, 175, 80),
             GlobaMusicaCorrente="MUSICA_ENERGIA", PropongoPostAllenamento=1,
             IdPostAllenamento="P67"),
        {1, 4}, 25, 210,
        [T(1, -1, 30), R(4, 10, 15), R(8, 10, 10), R(7, 10, 10), R(12, 10, 12), R(19, 10, 20),
         R(20, 15, 8), R(31, 10, 20), T(14, 10, 30), R(22, 10, 8), R(23, 10, 6), R(18, 10, 10),
         T(3, 0, 20)])

    debug = [T(e["id"], 0, 10) if e["id"] % 2 else R(e["id"], 0, 3) for e in E]
    single_day("ProgrammaDebug", {
        l: ("DEBUG ESERCIZI", "Tutti gli esercizi", "%d esercizi" % len(E), "Ogni esercizio del catalogo, breve.", "")
        for l in LANGS}, dict(ProssimoLivello="NO", **colour(64, 64, 64)), set(), 10, 10, debug)

    # Beginner: two weeks, three rest days, a single-exercise day, a last day in cycles.
    warm = [T(1, -1, 30), T(3, 0, 20)]
    p41 = {
        1: (warm + [R(4, 10, 10), R(6, 10, 8), T(2, 10, 20), T(9, 10, 20)], 0, False,
            phrase("Primi passi", "Primeros pasos", "First steps")),
        2: (warm + [R(12, 10, 10), R(7, 10, 8), R(10, 10, 12), T(14, 10, 20)], 0, False,
            phrase("Gambe e addome", "Piernas y abdomen", "Legs and abs")),
        3: ([], 0, False, REST),
        4: (warm + [R(5, 10, 8), R(18, 10, 8), R(22, 10, 6), T(9, 10, 25)], 0, False,
            phrase("Parte alta", "Tren superior", "Upper body")),
        5: ([R(4, 10, 25)], 0, True, phrase("Sfida squat", "Reto sentadillas", "Squat challenge")),
        6: (warm + [T(11, 10, 20), R(8, 10, 8), R(16, 10, 16), R(13, 15, 5)], 0, False,
            phrase("Cardio leggero", "Cardio suave", "Light cardio")),
        7: ([], 0, False, REST),
        8: (warm + [R(4, 10, 15), R(5, 10, 10), T(11, 10, 30), R(15, 10, 10)], 0, False,
            phrase("Si riparte", "Volvemos", "Back at it")),
        9: (warm + [R(7, 10, 10), R(20, 15, 6), R(12, 10, 12), T(17, 10, 20)], 0, False,
            phrase("Forza gambe", "Fuerza de piernas", "Leg strength")),
        10: (warm + [R(21, 10, 8), R(10, 10, 20), T(9, 10, 40), R(16, 10, 20)], 0, False,
             phrase("Core", "Core", "Core")),
        11: ([], 0, False, REST),
        12: (warm + [R(13, 15, 8), T(14, 10, 30), R(31, 10, 16), R(23, 10, 6)], 0, False,
             phrase("Cardio intenso", "Cardio intenso", "Hard cardio")),
        13: (warm + [R(5, 10, 12), R(18, 10, 10), R(22, 10, 8), R(19, 10, 20)], 0, False,
             phrase("Braccia e polpacci", "Brazos y gemelos", "Arms and calves")),
        14: ([T(2, -1, 20), R(4, 10, 12), R(5, 10, 8), T(11, 10, 20), T(9, 10, 30)], 3, False,
             phrase("Prova finale: 3 giri", "Prueba final: 3 vueltas", "Final test: 3 rounds")),
    }
    multi_day("P41", {
        "it": ("Principianti 14 giorni", "Il tuo primo programma", "14 giorni, 11 allenamenti",
               "Due settimane per costruire l'abitudine: allenamenti brevi, giorni di riposo e una prova finale.",
               "Segui i giorni in ordine: i giorni di riposo fanno parte del programma.",
               "Completa un giorno per sbloccare il successivo. Alla fine potrai passare al livello successivo."),
        "es": ("Principiantes 14 días", "Tu primer programa", "14 días, 11 entrenamientos",
               "Dos semanas para crear el hábito: entrenamientos cortos, días de descanso y una prueba final.",
               "Sigue los días en orden: los días de descanso son parte del programa.",
               "Completa un día para desbloquear el siguiente. Al final podrás pasar al siguiente nivel."),
        "en": ("Beginner 14 days", "Your first programme", "14 days, 11 workouts",
               "Two weeks to build the habit: short workouts, rest days and a final test.",
               "Follow the days in order: rest days are part of the programme.",
               "Complete a day to unlock the next one. At the end you can move on to the next level.")},
        dict(ProssimoLivello="P31", **colour(11, 155, 212), GlobaMusicaCorrente="MUSICA_ENERGIA",
             PropongoPostAllenamento=1, IdPostAllenamento="P67"),
        {0, 1, 3, 4, 5}, p41,
        {1: phrase("Settimana 1", "Semana 1", "Week 1"), 8: phrase("Settimana 2", "Semana 2", "Week 2")})

    p31 = {}
    for d in range(1, 11):
        if d == 5:
            p31[d] = ([], 0, False, REST)
            continue
        k = d + (0 if d < 5 else -1)
        p31[d] = ([T(2, -1, 30), R(13, 10, 5 + k), R(4, 10, 10 + 2 * k), T(11, 10, 20 + 2 * k),
                   R(5, 10, 6 + k), T(9, 10, 20 + 4 * k), R(20, 15, 4 + k // 2)],
                  2 if d == 10 else 0, False,
                  phrase("Livello %d" % k, "Nivel %d" % k, "Level %d" % k))
    multi_day("P31", {
        "it": ("Sfida 10 giorni", "Mettiti alla prova", "10 giorni sempre più duri",
               "Dieci giorni di allenamenti intensi che crescono ogni giorno. Alla fine puoi ripartire e battere te stesso.",
               "Un giorno dopo l'altro; il quinto è di riposo.",
               "Ogni giorno un po' di più. Pronto?"),
        "es": ("Reto 10 días", "Ponte a prueba", "10 días cada vez más duros",
               "Diez días de entrenamientos intensos que crecen cada día. Al final puedes empezar de nuevo y superarte.",
               "Un día tras otro; el quinto es de descanso.",
               "Cada día un poco más. ¿Listo?"),
        "en": ("10-day challenge", "Put yourself to the test", "10 days, each one harder",
               "Ten days of intense workouts that grow every day. At the end you can start again and beat yourself.",
               "One day after another; day five is a rest day.",
               "A little more every day. Ready?")},
        dict(ProssimoLivello="RESETTA", **colour(88, 193, 182), ImmagineHead="HEAD_P31",
             AltezzaImmagineHead=200, GlobaMusicaCorrente="MUSICA_ENERGIA", PropongoRipeti=1),
        set(range(7)), p31, {1: phrase("La sfida", "El reto", "The challenge")})


def exercises():
    for e in E:
        secs = [("Info", [("SplitCompleto", "split" if e["split"] else "none"),
                          ("Animazione", e["kind"]), ("Respiro", e["respiro"]),
                          ("OrdineRespiro", e["ordine"]),
                          ("SecondiContraiInizio", e["hold_start"]),
                          ("SecondiContraiFine", e["hold_end"]),
                          ("SequenzaInversa", e["inversa"])])]
        for key, idx in (("Nome", 0), ("Descrizione", 1)):
            secs.append((key, [(l, e["texts"][l][idx]) for l in LANGS]))
        secs.append(("Consigli", [(l, e["texts"][l][2] + " " + e["texts"][l][3]) for l in LANGS]))
        write_ini("ESERCIZI/SCR_E%d_TESTO.ini" % e["id"], secs)


def catalogue():
    elements = []
    for key, titles in SECTIONS:
        members = [e for e in E if e["section"] == key]
        if not members:
            continue
        elements.append([("Tipo", "Titolo")] + [("Frase_" + l, titles[l]) for l in LANGS])
        elements += [[("Tipo", "Esercizio"), ("IdEsercizio", e["id"])] for e in members]
    secs = [("INFO", [("GlobalTotaleEsercizi", len(E)), ("NumeroElementi", len(elements))])]
    secs += [(str(n), el) for n, el in enumerate(elements, 1)]
    write_ini("EXTRA/INI_ELENCO_ESERCIZI.ini", secs)


SHARED = {
    "it": dict(PROSSIMO_ESERCIZIO="Prossimo esercizio", CAMBIA_LATO="Cambia lato", CONTRAZIONE="Tieni",
               MOVIMENTO="Muoviti", uno="Uno", due="Due", tre="Tre", quattro="Quattro", cinque="Cinque",
               via="Via!", stop="Stop!"),
    "es": dict(PROSSIMO_ESERCIZIO="Siguiente ejercicio", CAMBIA_LATO="Cambia de lado", CONTRAZIONE="Mantén",
               MOVIMENTO="Muévete", uno="Uno", due="Dos", tre="Tres", quattro="Cuatro", cinque="Cinco",
               via="¡Ya!", stop="¡Para!"),
    "en": dict(PROSSIMO_ESERCIZIO="Next exercise", CAMBIA_LATO="Change side", CONTRAZIONE="Hold",
               MOVIMENTO="And move", uno="One", due="Two", tre="Three", quattro="Four", cinque="Five",
               via="Go!", stop="Stop!"),
}


def voice():
    for l in LANGS:
        d = os.path.join(ROOT, "assets", "voice", l)
        os.makedirs(d, exist_ok=True)
        lines = ["%s\t%s" % kv for kv in SHARED[l].items()]
        for e in E:
            t = e["texts"][l]
            lines.append("E%d_NOME\t%s" % (e["id"], t[0]))
            lines.append("E%d_CONSIGLIO_A\t%s" % (e["id"], t[2]))
            lines.append("E%d_CONSIGLIO_B\t%s" % (e["id"], t[3]))
            if e["easier"]:
                lines.append("E%d_SENONCELAFAI\t%s" % (e["id"], t[4]))
        with open(os.path.join(d, "clips.tsv"), "w", encoding="utf-8") as f:
            f.write("# clip name without the language suffix, a tab, the text spoken\n")
            f.write("\n".join(lines) + "\n")


def diets():
    for d, day in enumerate(diet_data.DAYS, 1):
        meals = diet_data.balanced(day)
        for li, l in enumerate(LANGS):
            secs = []
            for name, rows in zip(diet_data.SECTIONS, meals):
                keys = [("NUM_ALI", len(rows))]
                for n, (f, q, k) in enumerate(rows, 1):
                    names, unit, _ = diet_data.F[f]
                    keys += [("ALI_%d" % n, names[li]), ("QUA_%d" % n, q),
                             ("MIS_%d" % n, diet_data.UNITS[unit][li]), ("KAL_%d" % n, k)]
                secs.append((name, keys))
            write_ini("DIETE/INI_DIETA_ProgDietaNormale_GIORNO_%d_%s.ini" % (d, l), secs)
    for l in LANGS:
        write_ini("DIETE/SCR_ProgDietaSemplice_TESTO_%s.ini" % l,
                  [(day, list(zip(diet_data.SIMPLE_KEYS, texts))) for day, texts in diet_data.SIMPLE[l]])


if __name__ == "__main__":
    programmes()
    exercises()
    catalogue()
    voice()
    diets()
