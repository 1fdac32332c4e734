<h2>Player Page: html</h2>
<p>The player's report page, as the browser shows it.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
