<h2>Preferences dialog</h2>
<p>The program's settings; "Open with external browser" opens the help in your web browser.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
