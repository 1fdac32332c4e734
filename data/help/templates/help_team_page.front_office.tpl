<h2>Team Page: front office</h2>
<p>The owner, the budget and the fans.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
