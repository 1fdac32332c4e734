# Male first names and last names per name set, most common first; the
# weights come from the rank (make_world_data.py). Spellings are the usual
# romanised ones; every text fits code page 1252.
FIRST = {
    0: """Michael Christopher Matthew Joshua David James Daniel Robert John Joseph Andrew Ryan Brandon Jason
Justin William Jonathan Nicholas Anthony Tyler Kevin Eric Steven Thomas Brian Alexander Jacob Kyle Benjamin
Zachary Aaron Adam Timothy Richard Jeremy Sean Cody Nathan Charles Mark Patrick Jordan Travis Jeffrey Dustin
Scott Stephen Paul Austin Jose Gregory Bradley Derek Jared Trevor Shane Chad Marcus Corey Cory Evan Ethan
Logan Dylan Noah Luke Connor Hunter Cameron Gavin Caleb Isaac Mason Jack Wyatt Blake Garrett Colby Bryce
Chase Tanner Carson Brett Clayton Dalton Jake Kenneth Mitchell Victor Spencer Wesley Derrick Darren Terrell
Andre Jamal Marquis Tyrone Darius Lamar DeShawn Jalen Trey Devin Malik Xavier Isaiah Elijah Jaylen Cedric
Reggie Rodney Dwayne Quentin Casey Grant Drew Riley Parker Cole Brady Owen Max Shawn Kurt Keith Craig Todd
Russell Troy Neil Glenn Dale Lance Ross Seth Gabriel Mario Ricardo Luis Carlos Ivan Rafael Javier""",
    1: """Jose Luis Juan Carlos Jorge Miguel Pedro Francisco Rafael Manuel Ramon Angel Alejandro Fernando Ricardo
Roberto Eduardo Victor Julio Raul Jesus Antonio Hector Mario Ruben Ernesto Oscar Sergio Alberto Enrique Andres
Pablo Diego Javier Felix Gregorio Wilson Yordan Yunel Adonis Elvis Alexei Yoenis Wilmer Jhonny Yadier Dioner
Ronald Henderson Freddy Edwin Nelson Omar Marcos Gustavo Arturo Emilio Ignacio Rodrigo Cesar Armando Leonel
Adrian Santiago Mateo Esteban Orlando Reinaldo Osvaldo Teodoro Gilberto Domingo Ezequiel Wander Starling
Rafelin Yasiel Aroldis Kelvin Jonathan Jairo Luisangel""",
    2: """Hiroshi Takashi Kenji Daisuke Yuki Kazuo Shota Haruto Ryota Kenta Takumi Yusuke Sho Tomoya Naoki Masahiro
Tetsuya Yoshinobu Kazuki Koji Satoshi Shinji Takeshi Akira Hideki Ichiro Kosuke Ryosuke Yuta Daiki Sota Hayato
Shohei Masato Tatsuya Makoto Atsushi Hayata Yuya Kohei Shunsuke Toshiya Hiroki Junichi Kota Seiya Taiga Yuma
Ren Riku Kaito Sosuke Shinnosuke Munetaka Roki Kodai Tomoyuki Nobuhiro Kazuya Keisuke""",
    3: """Min-jun Seo-jun Ji-hoon Hyun-woo Jun-ho Sung-min Dong-hyun Jae-won Tae-yang Ji-ho Woo-jin Seung-hwan
Jung-ho Byung-ho Hyun-soo Jae-gyun Dae-ho Chan-ho Kwang-hyun Suk-min Jin-woo Young-soo Sang-woo Min-ho
Kyung-min Jong-hoon Ha-seong Hyun-jin Jung-hoo Woo-suk Eui-ji Sung-bum Ji-man Jae-hoon Hee-seop Byung-hyun
Chang-min In-sik Yong-taek Joon-young""",
    4: """Wei Jun Hao Yu Chen Jie Ming Lei Tao Bin Kai Peng Cheng Feng Long Yang Hui Jian Zhi Qiang Liang Bo Xin
Jia-hao Chih-wei Chien-ming Wei-yin Po-yu Yu-chang Tzu-wei Chun-hsiu Kuo-hui Chin-lung Hong-chih Yen-cheng
Sheng-hsiung Wen-hsiung Tsung-che Shao-ching""",
    5: """Joao Pedro Lucas Gabriel Mateus Rafael Felipe Gustavo Thiago Bruno Diogo Tiago Andre Ricardo Rodrigo
Marcelo Leonardo Eduardo Vinicius Caio Paulo Fernando Luis Miguel Antonio Henrique Daniel Renato Sergio Fabio
Goncalo Rui Nuno Vitor Hugo""",
    6: """Jan Pieter Johannes Hendrik Willem Cornelis Dirk Thomas Bas Sander Jeroen Ruben Lars Niels Bram Daan Sem
Thijs Joost Maarten Koen Stijn Ruud Wouter Jurriaan Didi Xander Kenley Andruw Sharlon Shairon Jair Jonathan
Roger Eugene Hensley Randolph Ryan Dwayne Quintin""",
    7: """Lukas Maximilian Felix Jonas Leon Paul Tim Niklas Jan Tobias Stefan Michael Andreas Thomas Markus Florian
Sebastian Christian Matthias Daniel Alexander Philipp Julian Moritz Fabian Simon Dominik Kai Sven Uwe Jurgen
Wolfgang Klaus Dieter Rainer Max Donald Markus""",
    8: """Jean Pierre Louis Lucas Hugo Antoine Nicolas Julien Thomas Mathieu Alexandre Maxime Guillaume Olivier
Philippe Francois Sebastien Vincent Etienne Benoit Yannick Remi Mathis Theo Gabriel Raphael Baptiste Clement
Denis Marc Luc Andre""",
    9: """Marco Luca Giuseppe Giovanni Francesco Alessandro Andrea Matteo Lorenzo Davide Simone Federico Riccardo
Stefano Antonio Paolo Roberto Fabio Massimo Salvatore Nicola Emanuele Gabriele Tommaso Pietro Vincenzo Claudio
Mattia Alex Daniele""",
    10: """Erik Lars Anders Johan Nils Per Magnus Karl Sven Oskar Henrik Mikael Jonas Mattias Fredrik Emil Gustav
Axel Olof Bjorn Jari Mikko Juha Timo Antti Jesper Rasmus Mads Soren Kristian Ole Morten Lasse Viktor""",
    11: """Chih-wei Chien-ming Wei-yin Po-yu Yu-chang Tzu-wei Chun-hsiu Kuo-hui Chin-lung Hong-chih Yen-cheng
Sheng-hsiung Wen-hsiung Tsung-che Shao-ching Chia-hao Yu-cheng Cheng-han Po-hsun Yi-chuan Kuan-yu Chun-yen
Tsung-han Hao-yu Wei-chen Chih-hao Ping-hsuan Chieh-hsien Kai-wei Yen-ting""",
    12: """Sipho Thabo Bongani Themba Lwazi Mandla Sizwe Kagiso Siyabonga Lungile Johan Pieter Willem Jacques
Francois Hendrik Gerhard Ruan Dewald Jaco Wian Stephan Christo Riaan Ryan Jason Michael Dean Craig Brendan
Shaun Grant Wayne Bradley Tumelo Lerato Tshepo Kabelo""",
    19: """Chinedu Emeka Oluwaseun Tunde Ade Chidi Ikenna Obinna Babajide Segun Femi Uche Nnamdi Musa Ibrahim
Chukwuemeka Ifeanyi Olumide Ayodele Kayode Abubakar Yusuf Emmanuel Chinonso Gift Blessing Samuel Daniel""",
    20: """Oliver Harry George Jack Charlie Thomas James William Joshua Daniel Alfie Samuel Joseph Henry Liam
Callum Connor Lewis Ryan Jamie Ben Sam Tom Matt Chris Liam Aiden Rhys Owen Gareth Ian Neil Stuart Graham
Alistair Angus Hamish Declan Sean Patrick Ciaran Cormac Niall""",
    39: """John William James George Charles Frank Joseph Robert Edward Henry Thomas Walter Harry Willie Arthur
Albert Fred Clarence Paul Harold Roy Joe Raymond Richard Louis Carl Ralph Earl Howard Herman Lawrence Elmer
Leo Lloyd Chester Ernest Eugene Floyd Lester Herbert Clyde Lee Homer Leroy Cecil Virgil Hubert Otis Rube
Lefty Cy Honus Tris Nap Addie Mordecai Christy Smoky Dizzy""",
}
LAST = {
    0: """Smith Johnson Williams Brown Jones Miller Davis Garcia Rodriguez Wilson Martinez Anderson Taylor Thomas
Hernandez Moore Martin Jackson Thompson White Lopez Lee Gonzalez Harris Clark Lewis Robinson Walker Perez Hall
Young Allen Sanchez Wright King Scott Green Baker Adams Nelson Hill Ramirez Campbell Mitchell Roberts Carter
Phillips Evans Turner Torres Parker Collins Edwards Stewart Flores Morris Nguyen Murphy Rivera Cook Rogers
Morgan Peterson Cooper Reed Bailey Bell Gomez Kelly Howard Ward Cox Diaz Richardson Wood Watson Brooks Bennett
Gray James Reyes Cruz Hughes Price Myers Long Foster Sanders Ross Morales Powell Sullivan Russell Ortiz
Jenkins Gutierrez Perry Butler Barnes Fisher Henderson Coleman Simmons Patterson Jordan Reynolds Hamilton
Graham Kim Gonzales Alexander Ramos Wallace Griffin West Cole Hayes Chavez Gibson Bryant Ellis Stevens Murray
Ford Marshall Owens McDonald Harrison Ruiz Kennedy Wells Alvarez Woods Mendoza Castillo Olson Webb Washington
Tucker Freeman Burns Henry Vasquez Snyder Simpson Crawford Jimenez Porter Mason Shaw Gordon Wagner Hunter Romero
Hicks Dixon Hunt Palmer Robertson Black Holmes Stone Meyer Boyd Mills Warren Fox Rose Rice Moreno Schmidt
Patel Ferguson Nichols Herrera Medina Ryan Fernandez Weaver Daniels Stephens Gardner Payne Kelley Dunn Pierce
Arnold Tran Spencer Peters Hawkins Grant Hansen Castro Hoffman Hart Elliott Cunningham Knight Bradley Carroll
Hudson Duncan Armstrong Berry Andrews Johnston Ray Lane Riley Carpenter Perkins Aguilar Silva Richards Willis
Matthews Chapman Lawrence Garza Vargas Watkins Wheeler Larson Carlson Harper George Greene Burke Guzman Morrison
Munoz Jacobs Obrien Lawson Franklin Lynch Bishop Carr Salazar Austin Mendez Gilbert Jensen Williamson Montgomery
Harvey Oliver Howell Dean Hanson Weber Garrett Sims Burton Fuller Soto McCoy Welch Chen Schultz Walters Reid""",
    1: """Rodriguez Gonzalez Hernandez Garcia Martinez Lopez Perez Sanchez Ramirez Torres Flores Rivera Gomez Diaz
Reyes Cruz Morales Ortiz Gutierrez Chavez Ramos Ruiz Alvarez Mendoza Castillo Jimenez Moreno Romero Herrera
Medina Aguilar Vargas Castro Guzman Fernandez Mendez Munoz Salazar Soto Contreras Vasquez Rojas Pena Nunez
Delgado Espinoza Sandoval Guerrero Figueroa Cabrera Marte Tejada Encarnacion Guerrero Pujols Beltre Abreu
Cespedes Puig Soler Alcantara Familia Santana Polanco Batista Valdez Nova Almonte Franco Polo Acuna Altuve
Arraez Salvador Perdomo Urias Carrasco Escobar Galarraga Zambrano Marcano Blanco Machado Lugo Sosa Feliz
Paulino Rosario Peralta Mercedes Liriano Vizcaino Dominguez Bautista Cordero Montero Ventura Arias""",
    2: """Sato Suzuki Takahashi Tanaka Watanabe Ito Yamamoto Nakamura Kobayashi Kato Yoshida Yamada Sasaki Yamaguchi
Matsumoto Inoue Kimura Hayashi Shimizu Yamazaki Mori Abe Ikeda Hashimoto Yamashita Ishikawa Nakajima Maeda
Fujita Ogawa Goto Okada Hasegawa Murakami Kondo Ishii Saito Sakamoto Endo Aoki Fujii Nishimura Fukuda Ota
Miura Takeuchi Nakano Okamoto Matsuda Harada Nakagawa Ono Tamura Kaneko Wada Nakayama Ishida Ueda Morita
Hara Shibata Sakai Kudo Yokoyama Miyazaki Miyamoto Uchida Takagi Ando Taniguchi Ohtani Darvish Kikuchi Maeda
Senga Yoshinaga Sugiura Ichikawa Kuroda Nomura""",
    3: """Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Oh Seo Shin Kwon Hwang Ahn Song Jeon Hong Yoo Ko Moon
Yang Son Bae Baek Heo Nam Noh Ha Kwak Sung Cha Joo Woo Koo Min Ryu Na Jin Ji Eom Chae Won Cheon Bang""",
    4: """Wang Li Zhang Liu Chen Yang Huang Zhao Wu Zhou Xu Sun Ma Zhu Hu Guo He Lin Gao Luo Zheng Liang Xie Song
Tang Han Feng Deng Cao Peng Tsai Lin Huang Chang Kuo Hsu Chiang Lai Tseng Hsieh Lu Chou Yeh Su""",
    5: """Silva Santos Oliveira Souza Rodrigues Ferreira Alves Pereira Lima Gomes Costa Ribeiro Martins Carvalho
Almeida Lopes Soares Fernandes Vieira Barbosa Rocha Dias Nascimento Andrade Moreira Nunes Marques Machado
Mendes Freitas Cardoso Ramos Goncalves Santana Teixeira Correia Pinto Sousa Monteiro Cunha""",
    6: """de Jong Jansen de Vries van den Berg van Dijk Bakker Janssen Visser Smit Meijer de Boer Mulder de Groot Bos
Vos Peters Hendriks van Leeuwen Dekker Brouwer de Wit Dijkstra Smits de Graaf van der Meer Kok Jacobs de Haan
Vermeulen van den Heuvel van der Veen Martina Balentien Jansen Gregorius Profar Simmons Schoop Kelly Jones
Halman Duran Richardson Legito Isenia Baptist""",
    7: """Muller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann Schafer Koch Bauer Richter Klein
Wolf Schroder Neumann Schwarz Zimmermann Braun Kruger Hofmann Hartmann Lange Schmitt Werner Schmitz Krause
Meier Lehmann Schmid Schulze Maier Kohler Herrmann Konig Walter Mayer Huber Kaiser Fuchs Peters Lang Scholz""",
    8: """Martin Bernard Dubois Thomas Robert Richard Petit Durand Leroy Moreau Simon Laurent Lefebvre Michel Garcia
David Bertrand Roux Vincent Fournier Morel Girard Andre Lefevre Mercier Dupont Lambert Bonnet Francois Martinez
Legrand Garnier Faure Rousseau Blanc Guerin Muller Henry Roussel Nicolas Perrin Morin Mathieu Clement Gauthier""",
    9: """Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo Conti De Luca Mancini
Costa Giordano Rizzo Lombardi Moretti Barbieri Fontana Santoro Mariani Rinaldi Caruso Ferrara Galli Martini
Leone Longo Gentile Martinelli Vitale Lombardo Serra Coppola De Santis D'Angelo Marchetti Parisi Villa""",
    10: """Andersson Johansson Karlsson Nilsson Eriksson Larsson Olsson Persson Svensson Gustafsson Pettersson
Jonsson Jansen Hansen Johansen Olsen Larsen Andersen Pedersen Nielsen Kristiansen Jensen Korhonen Virtanen
Makinen Nieminen Makela Hamalainen Laine Heikkinen Koskinen Jarvinen Lehtonen Lindqvist Berg Lund Dahl""",
    11: """Chen Lin Huang Chang Lee Wang Wu Liu Tsai Yang Hsu Cheng Hsieh Kuo Hung Tseng Chiu Liao Lai Chou Yeh
Su Chuang Lu Chiang Ho Kao Lo Chien Pan Peng Tsao Yu Wen Hsiao Chung Fang Tu Shih Hou""",
    12: """Nkosi Dlamini Ndlovu Khumalo Mokoena Zulu Mthembu Sithole Mahlangu Mkhize Ngcobo Nel Botha Pretorius
Steyn Venter Coetzee Fourie Smith Naidoo Jacobs Williams Petersen Adams Mokoena Molefe Nkosi Radebe Mabuza
Kruger Swanepoel Erasmus Joubert Marais Baloyi Maluleke van der Merwe du Plessis van Wyk du Toit""",
    19: """Okafor Okonkwo Adeyemi Okoro Eze Nwosu Chukwu Obi Adebayo Balogun Okeke Nwachukwu Ogunleye Bello
Ibrahim Mohammed Abdullahi Ogundipe Akinwale Afolabi Nnadi Abiodun Olatunji Oyelaran Ojo Adewale Usman""",
    20: """Smith Jones Williams Taylor Brown Davies Evans Wilson Thomas Johnson Roberts Robinson Thompson Wright
Walker White Edwards Hughes Green Hall Lewis Harris Clarke Patel Jackson Wood Turner Martin Cooper Hill Ward
Morris Moore Clark Lee King Baker Harrison Morgan Allen James Scott Phillips Watson Davis Parker Price Bennett
Young Griffiths Mitchell Kelly Cook Carter Richardson Bailey Collins Bell Shaw Murphy Miller Cox Richards
Khan Marshall Anderson Simpson Ellis Adams Singh Begum Wilkinson Foster Chapman Powell Webb Rogers Gray Mason
Ali Hunt Hussain Campbell Matthews Owen Palmer Holmes Mills Barnes Knight Lloyd Butler Russell Barker Fisher
MacDonald Stewart Robertson Thomson Murray Reid Ross Paterson Fraser Kerr Byrne Ryan OConnor Walsh Doyle""",
    39: """Smith Johnson Brown Jones Miller Davis Wilson Anderson Taylor Thomas Moore White Martin Jackson Thompson
Harris Clark Lewis Robinson Walker Young Allen King Wright Scott Hill Green Adams Baker Nelson Mitchell Campbell
Roberts Carter Phillips Evans Turner Parker Collins Edwards Stewart Morris Murphy Cook Rogers Morgan Cooper
Peterson Bailey Reed Kelly Howard Cox Ward Richardson Watson Brooks Wood Gray Hughes Price Myers Long Foster
Sanders Ross Powell Sullivan Russell Perry Butler Barnes Fisher Henderson Coleman Simmons Patterson Jordan
Reynolds Hamilton Graham Wallace West Cole Hayes Gibson Ellis Stevens Murray Ford Marshall Owens Harrison
Kennedy Wells Woods Webb Tucker Burns Crawford Hunt Porter Mason Shaw Gordon Wagner Hunter Dixon Palmer""",
}
# Multi-word last names of the Dutch set are joined with a blank in the text.
MULTI_WORD = {6: ["de Jong", "de Vries", "van den Berg", "van Dijk", "de Boer", "de Groot", "de Wit",
                  "de Graaf", "van der Meer", "de Haan", "van den Heuvel", "van der Veen", "van Leeuwen"],
              9: ["De Luca", "De Santis"],
              12: ["van der Merwe", "du Plessis", "van Wyk", "du Toit"]}
