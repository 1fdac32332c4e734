<h2>Player Page: batting stats game by game</h2>
<p>His batting line of each game of the season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
