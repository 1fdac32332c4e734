<h2>Making a new game</h2>
<p>A new game is a world of one or more leagues that you build on this page before the first day is played.</p>
<h3>The leagues of the world</h3>
<ul>
<li><b>Add League via Wizard</b> asks a few questions (how many teams, how many levels below them, where they
play) and makes the league from the answers.</li>
<li><b>Add Standard Leagues</b> offers ready league structures; <b>Add Historical Major League</b> rebuilds a
season of the historical record (its data folder is set in the league's historical settings); <b>Add Fictional
League</b> starts an empty league that you shape yourself.</li>
<li>Click a league in the list to edit it. Its tabs hold the structure (sub-leagues, divisions and teams), the
names, the rules, the options, the strategy and, for a historical league, its historical settings. Press F1 on a
tab for the help of that tab.</li>
</ul>
<h3>The game itself</h3>
<p>The "Game Options" tab holds what the whole world shares: the starting date, the player and picture options,
the computer managers, the almanac and the online league settings.</p>
<p>When the leagues are ready, give the game a name and press <b>Start Game</b>: you add your human managers, and
the world is made.</p>
<div><a href="help_index.html">Help index</a></div>
