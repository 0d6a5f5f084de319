"""The exercise catalogue: movement, animation and texts of every exercise in it, es, en.

Each exercise: id, art (the pose family drawn by make_exercise_art.py), kind (Animazione),
split, respiro, ordine, hold_start, hold_end, inversa, easier (has an easier-variant picture
and phrase), then per language: name, description, advice A, advice B, easier phrase.
"""

E = []


def ex(id, art, kind, texts, split=False, respiro=0, ordine=0, hold_start=0, hold_end=0,
       inversa=0, easier=False, section="full"):
    E.append(dict(id=id, art=art, kind=kind, split=split, respiro=respiro, ordine=ordine,
                  hold_start=hold_start, hold_end=hold_end, inversa=inversa, easier=easier,
                  section=section, texts=texts))


ex(1, "march", 4, section="warm", texts={
    "it": ("Marcia sul posto", "Marcia sul posto sollevando le ginocchia e muovendo le braccia in modo alternato. Respira con calma.",
           "Tieni il busto dritto e lo sguardo avanti.", "Appoggia i piedi con morbidezza.", ""),
    "es": ("Marcha en el sitio", "Marcha en el sitio levantando las rodillas y moviendo los brazos de forma alterna. Respira con calma.",
           "Mantén el tronco recto y la mirada al frente.", "Apoya los pies con suavidad.", ""),
    "en": ("March in place", "March on the spot, lifting your knees and swinging your arms in turn. Breathe calmly.",
           "Keep your chest tall and look straight ahead.", "Land softly on the balls of your feet.", "")})
ex(2, "jack", 4, respiro=2, easier=True, section="warm", texts={
    "it": ("Jumping jack", "Salta aprendo le gambe e portando le braccia sopra la testa, poi salta di nuovo tornando a gambe unite e braccia lungo i fianchi.",
           "Atterra sulle punte, con le ginocchia morbide.", "Mantieni un ritmo costante.", "Se è troppo intenso, apri una gamba alla volta senza saltare."),
    "es": ("Jumping jacks", "Salta abriendo las piernas y llevando los brazos por encima de la cabeza, luego salta de nuevo volviendo a juntar piernas y brazos.",
           "Aterriza sobre las puntas, con las rodillas suaves.", "Mantén un ritmo constante.", "Si es demasiado intenso, abre una pierna cada vez sin saltar."),
    "en": ("Jumping jacks", "Jump your feet apart while raising your arms overhead, then jump back to feet together with your arms by your sides.",
           "Land on the balls of your feet with soft knees.", "Keep a steady rhythm.", "If it is too intense, step one leg out at a time without jumping.")})
ex(3, "armcircle", 4, section="warm", texts={
    "it": ("Circonduzioni delle braccia", "In piedi, braccia tese di lato all'altezza delle spalle. Disegna cerchi ampi e lenti con le braccia.",
           "Non sollevare le spalle verso le orecchie.", "Rendi i cerchi sempre più ampi.", ""),
    "es": ("Círculos de brazos", "De pie, brazos extendidos a los lados a la altura de los hombros. Dibuja círculos amplios y lentos con los brazos.",
           "No subas los hombros hacia las orejas.", "Haz los círculos cada vez más amplios.", ""),
    "en": ("Arm circles", "Stand with your arms straight out to the sides at shoulder height. Draw wide, slow circles with your arms.",
           "Keep your shoulders away from your ears.", "Make the circles a little wider each time.", "")})
ex(4, "squat", 1, respiro=1, ordine=1, easier=True, section="legs", texts={
    "it": ("Squat", "Piedi alla larghezza delle spalle. Piega le ginocchia e spingi i fianchi indietro come per sederti, poi risali spingendo sui talloni.",
           "Le ginocchia seguono la direzione delle punte.", "Tieni il petto aperto e la schiena dritta.", "Se fai fatica, scendi solo a metà o appoggiati a una sedia."),
    "es": ("Sentadillas", "Pies a la anchura de los hombros. Flexiona las rodillas y lleva la cadera atrás como para sentarte, luego sube empujando con los talones.",
           "Las rodillas siguen la dirección de las puntas.", "Mantén el pecho abierto y la espalda recta.", "Si te cuesta, baja solo hasta la mitad o apóyate en una silla."),
    "en": ("Squats", "Feet shoulder-width apart. Bend your knees and push your hips back as if to sit down, then drive up through your heels.",
           "Keep your knees in line with your toes.", "Keep your chest open and your back straight.", "If it is hard, go only halfway down or hold on to a chair.")})
ex(5, "pushup", 1, respiro=1, ordine=1, easier=True, section="upper", texts={
    "it": ("Piegamenti", "Mani sotto le spalle, corpo dritto dalla testa ai talloni. Piega i gomiti portando il petto verso il pavimento, poi spingi per risalire.",
           "Contrai addome e glutei per non inarcare la schiena.", "I gomiti restano vicini al corpo.", "Se non ce la fai, appoggia le ginocchia a terra."),
    "es": ("Flexiones", "Manos bajo los hombros, cuerpo recto de la cabeza a los talones. Flexiona los codos llevando el pecho al suelo y empuja para subir.",
           "Contrae abdomen y glúteos para no arquear la espalda.", "Los codos quedan cerca del cuerpo.", "Si no puedes, apoya las rodillas en el suelo."),
    "en": ("Push-ups", "Hands under your shoulders, body straight from head to heels. Bend your elbows to bring your chest to the floor, then push back up.",
           "Brace your abs and glutes so your back does not sag.", "Keep your elbows close to your body.", "If you cannot manage, rest your knees on the floor.")})
ex(6, "kneepushup", 1, respiro=1, ordine=1, section="upper", texts={
    "it": ("Piegamenti sulle ginocchia", "Come i piegamenti, ma con le ginocchia appoggiate a terra. Scendi lentamente con il petto e risali.",
           "Fianchi in linea con spalle e ginocchia.", "Scendi in due secondi, risali in uno.", ""),
    "es": ("Flexiones de rodillas", "Como las flexiones, pero con las rodillas apoyadas. Baja despacio con el pecho y vuelve a subir.",
           "Cadera alineada con hombros y rodillas.", "Baja en dos segundos, sube en uno.", ""),
    "en": ("Knee push-ups", "Like a push-up, but with your knees on the floor. Lower your chest slowly and push back up.",
           "Keep your hips in line with your shoulders and knees.", "Two seconds down, one second up.", "")})
ex(7, "lunge", 1, split=True, respiro=1, ordine=1, easier=True, section="legs", texts={
    "it": ("Affondi", "Fai un passo avanti e piega entrambe le ginocchia finché quella dietro sfiora il pavimento, poi torna in piedi.",
           "Il ginocchio davanti non supera la punta del piede.", "Tieni il busto verticale.", "Se perdi l'equilibrio, appoggia una mano al muro."),
    "es": ("Zancadas", "Da un paso adelante y flexiona ambas rodillas hasta que la de atrás casi toque el suelo, luego vuelve a subir.",
           "La rodilla delantera no pasa la punta del pie.", "Mantén el tronco vertical.", "Si pierdes el equilibrio, apoya una mano en la pared."),
    "en": ("Lunges", "Step forward and bend both knees until the back knee nearly touches the floor, then stand back up.",
           "Your front knee stays behind your toes.", "Keep your upper body upright.", "If you lose your balance, rest one hand on a wall.")})
ex(8, "sidelunge", 1, split=True, respiro=1, ordine=1, section="legs", texts={
    "it": ("Affondi laterali", "Fai un ampio passo di lato, piega il ginocchio di quella gamba tenendo l'altra tesa, poi spingi per tornare al centro.",
           "Spingi i fianchi indietro mentre scendi.", "Tieni entrambi i piedi ben appoggiati.", ""),
    "es": ("Zancadas laterales", "Da un paso amplio hacia un lado, flexiona esa rodilla con la otra pierna estirada y empuja para volver al centro.",
           "Lleva la cadera atrás al bajar.", "Mantén los dos pies bien apoyados.", ""),
    "en": ("Side lunges", "Take a wide step to the side, bend that knee while the other leg stays straight, then push back to the middle.",
           "Sit your hips back as you go down.", "Keep both feet flat on the floor.", "")})
ex(9, "plank", 4, respiro=3, easier=True, section="core", texts={
    "it": ("Plank", "Appoggiati sugli avambracci e sulle punte dei piedi, con il corpo in linea retta. Mantieni la posizione respirando profondamente.",
           "Non alzare e non abbassare i fianchi.", "Spingi il pavimento lontano con gli avambracci.", "Se è troppo difficile, appoggia le ginocchia."),
    "es": ("Plancha", "Apóyate en los antebrazos y las puntas de los pies, con el cuerpo en línea recta. Mantén la posición respirando profundamente.",
           "No subas ni bajes la cadera.", "Empuja el suelo con los antebrazos.", "Si es demasiado difícil, apoya las rodillas."),
    "en": ("Plank", "Rest on your forearms and toes with your body in a straight line. Hold the position and breathe deeply.",
           "Do not let your hips rise or sag.", "Push the floor away with your forearms.", "If it is too hard, rest your knees on the floor.")})
ex(10, "crunch", 1, respiro=1, easier=True, section="core", texts={
    "it": ("Crunch", "Sdraiato sulla schiena, ginocchia piegate e mani dietro la testa. Solleva le spalle dal pavimento contraendo l'addome, poi scendi piano.",
           "Non tirare la testa con le mani.", "Espira mentre sali.", "Se il collo si affatica, incrocia le braccia sul petto e sali di poco."),
    "es": ("Abdominales", "Tumbado boca arriba, rodillas flexionadas y manos detrás de la cabeza. Levanta los hombros del suelo contrayendo el abdomen y baja despacio.",
           "No tires de la cabeza con las manos.", "Suelta el aire al subir.", "Si se cansa el cuello, cruza los brazos sobre el pecho y sube poco."),
    "en": ("Crunches", "Lie on your back, knees bent, hands behind your head. Lift your shoulders off the floor by squeezing your abs, then lower slowly.",
           "Do not pull on your head with your hands.", "Breathe out as you lift.", "If your neck tires, cross your arms on your chest and lift only a little.")})
ex(11, "climber", 2, respiro=2, easier=True, section="cardio", texts={
    "it": ("Mountain climber", "In posizione di piegamento, porta un ginocchio verso il petto e poi l'altro, alternando a ritmo sostenuto.",
           "Le spalle restano sopra le mani.", "Tieni i fianchi bassi.", "Se è troppo veloce, porta avanti un ginocchio alla volta con calma."),
    "es": ("Escaladores", "En posición de flexión, lleva una rodilla hacia el pecho y luego la otra, alternando a buen ritmo.",
           "Los hombros quedan sobre las manos.", "Mantén la cadera baja.", "Si es demasiado rápido, lleva una rodilla cada vez con calma."),
    "en": ("Mountain climbers", "In a push-up position, drive one knee towards your chest and then the other, alternating at a brisk pace.",
           "Keep your shoulders over your hands.", "Keep your hips low.", "If it is too fast, bring one knee in at a time, slowly.")})
ex(12, "bridge", 1, respiro=1, hold_end=3, section="legs", texts={
    "it": ("Ponte glutei", "Sdraiato sulla schiena con le ginocchia piegate, solleva il bacino fino ad allineare spalle, fianchi e ginocchia. Tieni la posizione e scendi.",
           "Stringi i glutei in alto.", "Spingi sui talloni, non sulle punte.", ""),
    "es": ("Puente de glúteos", "Tumbado boca arriba con las rodillas flexionadas, eleva la cadera hasta alinear hombros, cadera y rodillas. Mantén y baja.",
           "Aprieta los glúteos arriba.", "Empuja con los talones, no con las puntas.", ""),
    "en": ("Glute bridge", "Lie on your back with your knees bent and lift your hips until shoulders, hips and knees line up. Hold, then lower.",
           "Squeeze your glutes at the top.", "Push through your heels, not your toes.", "")})
ex(13, "burpee", 4, respiro=2, easier=True, section="cardio", texts={
    "it": ("Burpee", "Scendi in squat con le mani a terra, salta indietro in plank, torna con i piedi vicino alle mani e salta verso l'alto.",
           "Atterra morbido e con controllo.", "Tieni l'addome contratto in plank.", "Se è troppo, fai un passo indietro alla volta invece di saltare."),
    "es": ("Burpees", "Baja en sentadilla con las manos en el suelo, salta atrás a plancha, vuelve con los pies junto a las manos y salta hacia arriba.",
           "Aterriza suave y con control.", "Mantén el abdomen firme en la plancha.", "Si es demasiado, da un paso atrás cada vez en lugar de saltar."),
    "en": ("Burpees", "Squat down with your hands on the floor, jump back into a plank, jump your feet back to your hands and jump up.",
           "Land softly and with control.", "Keep your abs tight in the plank.", "If it is too much, step back one foot at a time instead of jumping.")})
ex(14, "highknees", 2, respiro=2, section="cardio", texts={
    "it": ("Skip alto", "Corri sul posto portando le ginocchia all'altezza dei fianchi, aiutandoti con le braccia.",
           "Resta sulle punte dei piedi.", "Accompagna con le braccia.", ""),
    "es": ("Rodillas altas", "Corre en el sitio subiendo las rodillas a la altura de la cadera y ayudándote con los brazos.",
           "Quédate sobre las puntas de los pies.", "Acompaña con los brazos.", ""),
    "en": ("High knees", "Run on the spot, bringing your knees up to hip height and driving with your arms.",
           "Stay on the balls of your feet.", "Pump your arms.", "")})
ex(15, "superman", 1, respiro=1, hold_end=3, section="core", texts={
    "it": ("Superman", "Sdraiato a pancia in giù con le braccia tese avanti, solleva insieme braccia, petto e gambe. Tieni e scendi.",
           "Guarda il pavimento per non piegare il collo.", "Allunga le braccia lontano.", ""),
    "es": ("Superman", "Tumbado boca abajo con los brazos estirados al frente, eleva a la vez brazos, pecho y piernas. Mantén y baja.",
           "Mira al suelo para no doblar el cuello.", "Estira los brazos lejos.", ""),
    "en": ("Superman", "Lie face down with your arms straight in front, lift your arms, chest and legs together. Hold, then lower.",
           "Look at the floor to keep your neck long.", "Reach your arms far forward.", "")})
ex(16, "bicycle", 2, respiro=1, section="core", texts={
    "it": ("Crunch bicicletta", "Sdraiato sulla schiena con le mani dietro la testa, porta il gomito verso il ginocchio opposto, alternando i lati come pedalando.",
           "Ruota il busto, non solo i gomiti.", "La gamba tesa resta sollevata da terra.", ""),
    "es": ("Abdominales bicicleta", "Tumbado boca arriba con las manos detrás de la cabeza, lleva el codo hacia la rodilla contraria alternando como si pedalearas.",
           "Gira el tronco, no solo los codos.", "La pierna estirada queda separada del suelo.", ""),
    "en": ("Bicycle crunches", "Lie on your back with your hands behind your head and bring each elbow towards the opposite knee in turn, as if pedalling.",
           "Twist your chest, not just your elbows.", "Keep the straight leg off the floor.", "")})
ex(17, "sideplank", 4, split=True, respiro=3, section="core", texts={
    "it": ("Plank laterale", "Appoggiati su un avambraccio e sul bordo del piede, con il corpo in linea. Mantieni la posizione respirando con calma.",
           "Spingi i fianchi verso l'alto.", "Il gomito resta sotto la spalla.", ""),
    "es": ("Plancha lateral", "Apóyate en un antebrazo y en el borde del pie, con el cuerpo en línea. Mantén la posición respirando con calma.",
           "Empuja la cadera hacia arriba.", "El codo queda bajo el hombro.", ""),
    "en": ("Side plank", "Rest on one forearm and the edge of your foot with your body in a line. Hold the position, breathing calmly.",
           "Push your hips up.", "Keep your elbow under your shoulder.", "")})
ex(18, "dips", 1, respiro=1, ordine=1, section="upper", texts={
    "it": ("Dip per tricipiti", "Mani sul bordo di una sedia stabile dietro di te, gambe piegate. Piega i gomiti abbassando il bacino, poi spingi per risalire.",
           "Tieni la schiena vicina alla sedia.", "I gomiti puntano indietro, non di lato.", ""),
    "es": ("Fondos de tríceps", "Manos en el borde de una silla estable detrás de ti, piernas flexionadas. Flexiona los codos bajando la cadera y empuja para subir.",
           "Mantén la espalda cerca de la silla.", "Los codos apuntan atrás, no hacia fuera.", ""),
    "en": ("Triceps dips", "Hands on the edge of a sturdy chair behind you, knees bent. Bend your elbows to lower your hips, then push back up.",
           "Keep your back close to the chair.", "Point your elbows back, not out.", "")})
ex(19, "calfraise", 1, respiro=1, hold_end=1, section="legs", texts={
    "it": ("Sollevamenti sui polpacci", "In piedi, sali sulle punte dei piedi più in alto che puoi, fermati un attimo e scendi lentamente.",
           "Distribuisci il peso su tutte le dita.", "Scendi piano, senza rimbalzare.", ""),
    "es": ("Elevaciones de gemelos", "De pie, sube sobre las puntas tan alto como puedas, para un instante y baja despacio.",
           "Reparte el peso entre todos los dedos.", "Baja despacio, sin rebotar.", ""),
    "en": ("Calf raises", "Standing, rise up on your toes as high as you can, pause for a moment and lower slowly.",
           "Spread your weight across all your toes.", "Lower slowly, without bouncing.", "")})
ex(20, "squatjump", 1, respiro=1, hold_start=3, inversa=1, section="legs", texts={
    "it": ("Squat tenuto e salto", "Resta in squat per tre secondi, poi salta verso l'alto e atterra tornando subito nella posizione di squat.",
           "Atterra sulle punte e ammortizza.", "Usa le braccia per darti slancio.", ""),
    "es": ("Sentadilla mantenida y salto", "Quédate en sentadilla tres segundos, luego salta hacia arriba y aterriza volviendo a la sentadilla.",
           "Aterriza sobre las puntas y amortigua.", "Usa los brazos para impulsarte.", ""),
    "en": ("Squat hold and jump", "Hold a squat for three seconds, then jump up and land straight back into the squat.",
           "Land on the balls of your feet and absorb it.", "Swing your arms to help the jump.", "")})
ex(21, "birddog", 2, split=True, respiro=1, section="core", texts={
    "it": ("Bird dog", "A quattro zampe, allunga il braccio e la gamba opposta, poi portali sotto il corpo fino a toccare gomito e ginocchio.",
           "La schiena resta piatta come un tavolo.", "Muoviti lentamente e con controllo.", ""),
    "es": ("Bird dog", "A cuatro patas, estira el brazo y la pierna contraria y luego llévalos bajo el cuerpo hasta juntar codo y rodilla.",
           "La espalda queda plana como una mesa.", "Muévete despacio y con control.", ""),
    "en": ("Bird dog", "On all fours, reach one arm and the opposite leg long, then draw them under your body until elbow meets knee.",
           "Keep your back flat like a table.", "Move slowly and with control.", "")})
ex(22, "armraise", 3, respiro=1, section="upper", texts={
    "it": ("Circuito alzate braccia", "In piedi, alterna un'alzata frontale, un'alzata laterale, di nuovo quella frontale e una spinta sopra la testa.",
           "Le braccia salgono fino all'altezza delle spalle.", "Non inarcare la schiena nella spinta.", ""),
    "es": ("Circuito de elevaciones", "De pie, alterna una elevación frontal, una lateral, otra frontal y un empuje por encima de la cabeza.",
           "Los brazos suben hasta la altura de los hombros.", "No arquees la espalda en el empuje.", ""),
    "en": ("Arm raise circuit", "Standing, alternate a front raise, a side raise, another front raise and an overhead press.",
           "Raise your arms up to shoulder height.", "Do not arch your back as you press.", "")})
ex(23, "kick", 3, split=True, respiro=1, section="cardio", texts={
    "it": ("Combinazione di calci", "In guardia, esegui un calcio frontale, un calcio laterale, di nuovo quello frontale e un calcio all'indietro con la stessa gamba.",
           "Ritira la gamba dopo ogni calcio.", "Tieni le mani alte in guardia.", ""),
    "es": ("Combinación de patadas", "En guardia, lanza una patada frontal, una lateral, otra frontal y una patada hacia atrás con la misma pierna.",
           "Recoge la pierna después de cada patada.", "Mantén las manos altas en guardia.", ""),
    "en": ("Kick combo", "In a guard stance, throw a front kick, a side kick, another front kick and a back kick with the same leg.",
           "Pull the leg back after each kick.", "Keep your hands up in guard.", "")})
ex(24, "hamstring", 1, split=True, respiro=3, hold_end=5, section="stretch", texts={
    "it": ("Allungamento femorali", "In piedi, appoggia il tallone avanti con la gamba tesa e piegati in avanti con la schiena dritta. Tieni e rilassa.",
           "Piegati dai fianchi, non dalla schiena.", "Senti tirare dietro la coscia, senza dolore.", ""),
    "es": ("Estiramiento de isquiotibiales", "De pie, apoya el talón delante con la pierna estirada e inclínate con la espalda recta. Mantén y relaja.",
           "Inclínate desde la cadera, no desde la espalda.", "Siente el estiramiento detrás del muslo, sin dolor.", ""),
    "en": ("Hamstring stretch", "Standing, rest one heel in front with the leg straight and lean forward with a flat back. Hold, then relax.",
           "Hinge at the hips, not at the back.", "Feel the stretch behind the thigh, never pain.", "")})
ex(25, "quad", 1, split=True, respiro=3, hold_end=5, section="stretch", texts={
    "it": ("Allungamento quadricipiti", "In piedi su una gamba, afferra la caviglia dell'altra e porta il tallone verso il gluteo. Tieni e rilascia.",
           "Le ginocchia restano vicine.", "Spingi leggermente il bacino in avanti.", ""),
    "es": ("Estiramiento de cuádriceps", "De pie sobre una pierna, agarra el tobillo de la otra y lleva el talón hacia el glúteo. Mantén y suelta.",
           "Las rodillas quedan juntas.", "Empuja un poco la cadera hacia delante.", ""),
    "en": ("Quad stretch", "Standing on one leg, hold the other ankle and bring the heel towards your glutes. Hold, then release.",
           "Keep your knees close together.", "Push your hips slightly forward.", "")})
ex(26, "childpose", 4, respiro=3, section="stretch", texts={
    "it": ("Posizione del bambino", "In ginocchio, siediti sui talloni e allunga le braccia avanti appoggiando la fronte a terra. Respira lentamente.",
           "Lascia andare le spalle.", "Ad ogni espirazione scendi un po' di più.", ""),
    "es": ("Postura del niño", "De rodillas, siéntate sobre los talones y estira los brazos al frente apoyando la frente en el suelo. Respira despacio.",
           "Deja caer los hombros.", "Con cada espiración baja un poco más.", ""),
    "en": ("Child's pose", "Kneel, sit back on your heels and reach your arms forward with your forehead on the floor. Breathe slowly.",
           "Let your shoulders go.", "Sink a little lower with each breath out.", "")})
ex(27, "catcow", 1, respiro=1, section="stretch", texts={
    "it": ("Gatto e mucca", "A quattro zampe, inarca la schiena verso l'alto portando il mento al petto, poi abbassa la pancia e guarda avanti.",
           "Muovi una vertebra alla volta.", "Accompagna il movimento con il respiro.", ""),
    "es": ("Gato y vaca", "A cuatro patas, arquea la espalda hacia arriba llevando la barbilla al pecho, luego baja el vientre y mira al frente.",
           "Mueve una vértebra cada vez.", "Acompaña el movimiento con la respiración.", ""),
    "en": ("Cat-cow", "On all fours, round your back up and tuck your chin, then let your belly drop and look ahead.",
           "Move one vertebra at a time.", "Let your breath lead the movement.", "")})
ex(28, "sidebend", 1, split=True, respiro=3, hold_end=3, section="stretch", texts={
    "it": ("Piegamento laterale", "In piedi, porta un braccio sopra la testa e piegati di lato verso il lato opposto. Tieni e torna al centro.",
           "Non ruotare il busto in avanti.", "Allunga il fianco più che puoi.", ""),
    "es": ("Inclinación lateral", "De pie, lleva un brazo por encima de la cabeza e inclínate hacia el lado contrario. Mantén y vuelve al centro.",
           "No gires el tronco hacia delante.", "Estira el costado todo lo que puedas.", ""),
    "en": ("Side bend stretch", "Standing, reach one arm overhead and bend to the opposite side. Hold, then come back to the middle.",
           "Do not twist your chest forward.", "Lengthen your side as far as you can.", "")})
ex(29, "shoulder", 1, split=True, respiro=3, hold_end=5, section="stretch", texts={
    "it": ("Allungamento spalle", "Porta un braccio teso davanti al petto e tienilo vicino con l'altro braccio. Tieni e rilascia.",
           "La spalla resta bassa.", "Respira lentamente durante la tenuta.", ""),
    "es": ("Estiramiento de hombros", "Lleva un brazo estirado por delante del pecho y sujétalo con el otro brazo. Mantén y suelta.",
           "El hombro queda bajo.", "Respira despacio mientras mantienes.", ""),
    "en": ("Shoulder stretch", "Bring one straight arm across your chest and hold it close with the other arm. Hold, then release.",
           "Keep the shoulder down.", "Breathe slowly while you hold.", "")})
ex(30, "breathing", 4, respiro=3, section="stretch", texts={
    "it": ("Respirazione profonda", "In piedi, inspira lentamente alzando le braccia sopra la testa, poi espira abbassandole.",
           "Inspira dal naso, espira dalla bocca.", "Rilassa le spalle ad ogni respiro.", ""),
    "es": ("Respiración profunda", "De pie, inspira despacio subiendo los brazos por encima de la cabeza y espira bajándolos.",
           "Inspira por la nariz y espira por la boca.", "Relaja los hombros con cada respiración.", ""),
    "en": ("Deep breathing", "Standing, breathe in slowly as you raise your arms overhead, then breathe out as you lower them.",
           "In through the nose, out through the mouth.", "Relax your shoulders with every breath.", "")})
ex(31, "skater", 2, respiro=2, section="cardio", texts={
    "it": ("Pattinatore", "Salta lateralmente da un piede all'altro, portando la gamba libera dietro quella d'appoggio come un pattinatore.",
           "Atterra sul piede piegando il ginocchio.", "Le braccia oscillano con il salto.", ""),
    "es": ("Patinador", "Salta de lado de un pie al otro, cruzando la pierna libre detrás de la de apoyo como un patinador.",
           "Aterriza sobre el pie flexionando la rodilla.", "Los brazos se balancean con el salto.", ""),
    "en": ("Skaters", "Leap sideways from one foot to the other, sweeping the free leg behind the standing one like a skater.",
           "Land on one foot with a bent knee.", "Swing your arms with the jump.", "")})

SECTIONS = [
    ("warm", {"it": "Riscaldamento", "es": "Calentamiento", "en": "Warm-up"}),
    ("cardio", {"it": "Cardio", "es": "Cardio", "en": "Cardio"}),
    ("legs", {"it": "Gambe e glutei", "es": "Piernas y glúteos", "en": "Legs and glutes"}),
    ("upper", {"it": "Braccia e petto", "es": "Brazos y pecho", "en": "Arms and chest"}),
    ("core", {"it": "Addome e schiena", "es": "Abdomen y espalda", "en": "Abs and back"}),
    ("stretch", {"it": "Allungamento", "es": "Estiramientos", "en": "Stretching"}),
    ("full", {"it": "Corpo intero", "es": "Cuerpo entero", "en": "Full body"}),
]

BY_ID = {e["id"]: e for e in E}
