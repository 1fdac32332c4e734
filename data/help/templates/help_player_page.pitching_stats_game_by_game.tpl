<h2>Player Page: pitching stats game by game</h2>
<p>His pitching line of each game of the season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
