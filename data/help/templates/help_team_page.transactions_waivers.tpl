<h2>Team Page: transactions waivers</h2>
<p>Players on waivers and claims.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
