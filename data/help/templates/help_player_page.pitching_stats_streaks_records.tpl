<h2>Player Page: pitching stats streaks records</h2>
<p>His pitching streaks and his best games.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
