<h2>Team Page: front office charts</h2>
<p>The club's finances as charts.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
