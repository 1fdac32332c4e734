<h2>Manager Home: options</h2>
<p>How the program treats you: what it asks, what it tells and what it does for you.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
