<h2>Team Page: front office</h2>
<p>The owner, the budget and the fans.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
