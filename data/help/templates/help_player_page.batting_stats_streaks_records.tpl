<h2>Player Page: batting stats streaks records</h2>
<p>His hitting streaks and his best games.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
