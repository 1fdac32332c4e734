<h2>Team Page: stats rankings</h2>
<p>Where the club stands among the clubs of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
