<h2>Manager Home: home</h2>
<p>Your club at a glance: standing, next games, advice and the leaders.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
